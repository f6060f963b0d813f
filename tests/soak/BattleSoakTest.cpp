#include <sys/wait.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/TestFolder.h"

// Whole battles of the real program, headless and seeded, over every level the game ships, each
// played until it is won or lost with a few shooters planted by scripted clicks. Under the
// sanitizers a battle passes when it ends before the frame cap, planted something, exits with
// status 0, writes nothing on stderr (where sanitizer and leak reports go) and ends with every
// pooled instance parked or still in use, none freed behind the pool's back. LD_SOAK_BATTLES
// sets the number of battles (two by default); the levels take turns, the seed is the battle's
// number and the difficulty changes after each turn of the levels.
namespace soak {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kDataDir = LD_BINARY_DIR "/data";
constexpr const char* kProgram = LD_BINARY_DIR "/app/lanedefence";
constexpr const char* kLevelList = "Assets/Config/Level/LevelChooseList.json";
constexpr const char* kLevelFolder = "Assets/Level";
// Ten minutes of game time; a shipped battle that lasts longer counts as stuck.
constexpr std::uint64_t kFrameCap = 36000;
constexpr int kDefaultBattles = 2;
// Battles run side by side, this many at most.
constexpr int kJobs = 2;

std::optional<int> BattleCount() {
    const char* text = std::getenv("LD_SOAK_BATTLES");
    if (!text || !*text)
        return kDefaultBattles;
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    if (*end != '\0' || count < 1 || count > 10000)
        return std::nullopt;
    return static_cast<int>(count);
}

std::optional<json> ReadJson(const fs::path& relative, std::string& error) {
    std::ifstream in(kDataDir / relative);
    json value = json::parse(in, nullptr, false);
    if (!in.is_open() || value.is_discarded()) {
        error = relative.generic_string() + ": missing or not JSON";
        return std::nullopt;
    }
    return value;
}

// The battle a level card of the level choice leads to.
bool AddChosenBattle(const json& entry, std::set<std::string>& levels, std::string& error) {
    if (!entry.is_string()) {
        error = std::string(kLevelList) + ": an entry is no path";
        return false;
    }
    const std::string card = entry.get<std::string>();
    std::optional<json> config = ReadJson(card, error);
    if (!config)
        return false;
    if (!config->is_object() || !(*config)["battle"].is_string()) {
        error = card + ": \"battle\" is no path to a level";
        return false;
    }
    levels.insert((*config)["battle"].get<std::string>());
    return true;
}

void AddLevelFiles(std::set<std::string>& levels) {
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(kDataDir / kLevelFolder)) {
        if (!file.is_regular_file() || file.path().extension() != ".json")
            continue;
        std::ifstream in(file.path());
        const json config = json::parse(in, nullptr, false);
        if (config.is_object() && config.value("type", "") == "BattleConfig")
            levels.insert(fs::relative(file.path(), kDataDir).generic_string());
    }
}

// Those the level choice offers and every other battle under Assets/Level.
std::vector<std::string> ShippedLevels(std::string& error) {
    std::optional<json> list = ReadJson(kLevelList, error);
    if (!list)
        return {};
    if (!list->is_array()) {
        error = std::string(kLevelList) + ": not a list";
        return {};
    }
    std::set<std::string> levels;
    for (const json& entry : *list) {
        if (!AddChosenBattle(entry, levels, error))
            return {};
    }
    AddLevelFiles(levels);
    return {levels.begin(), levels.end()};
}

struct Battle {
    std::string level;
    int seed = 0;
    int difficulty = 1;
};

std::vector<Battle> PlanBattles(const std::vector<std::string>& levels, int count) {
    std::vector<Battle> battles;
    const int turn = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i)
        battles.push_back({levels[static_cast<std::size_t>(i % turn)], i + 1, 1 + (i / turn) % 3});
    return battles;
}

std::string Describe(const Battle& battle) {
    return "battle " + std::to_string(battle.seed) + " (" + battle.level + ", difficulty " +
           std::to_string(battle.difficulty) + ")";
}

struct Outcome {
    int status = -1;
    std::string errors;
    std::vector<json> events;
    bool logReadable = true;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Once the opening is over, clicks each of the first cards of the bank and then a cell of the
// 9 x 5 lawn both shipped levels share, the lanes turning with the seed: the battle is fought
// with shooters, their shots going in and out of the pool.
std::string PlantingScript(const Battle& battle) {
    constexpr int kCards = 6;
    constexpr int kFirstFrame = 620;
    json steps = json::array();
    const auto click = [&steps](int frame, int x, int y) {
        steps.push_back({{"frame", frame}, {"mouse", {x, y}}});
        steps.push_back({{"frame", frame + 1}, {"button", "left"}, {"down", true}});
        steps.push_back({{"frame", frame + 2}, {"button", "left"}, {"down", false}});
    };
    for (int card = 0; card < kCards; ++card) {
        const int frame = kFirstFrame + 10 * card;
        const int lane = (battle.seed + card) % 5;
        click(frame, 113 + 54 * card, 45);
        click(frame + 4, 296 + 80 * (card % 3), 127 + 95 * lane);
    }
    return steps.dump();
}

Outcome Play(const Battle& battle, const app::TestFolder& folder) {
    const std::string name = "battle" + std::to_string(battle.seed);
    const std::string log = folder.Path(name + ".log");
    const std::string input = folder.Write(name + ".input.json", PlantingScript(battle));
    const std::string errors = folder.Path(name + ".err");
    const std::string command =
        std::string(kProgram) + " --headless --until-end --frames " + std::to_string(kFrameCap) +
        " --data '" + kDataDir.string() + "' --user-dir '" + folder.Path(name) + "' --level '" +
        battle.level + "' --difficulty " + std::to_string(battle.difficulty) + " --seed " +
        std::to_string(battle.seed) + " --input '" + input + "' --log '" + log +
        "' > /dev/null 2> '" + errors + "'";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.errors = ReadText(errors);
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        json event = json::parse(line, nullptr, false);
        outcome.logReadable = outcome.logReadable && event.is_object();
        outcome.events.push_back(std::move(event));
    }
    return outcome;
}

std::vector<Outcome> PlayAll(const std::vector<Battle>& battles, const app::TestFolder& folder) {
    std::vector<Outcome> outcomes(battles.size());
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t i = next++; i < battles.size(); i = next++)
            outcomes[i] = Play(battles[i], folder);
    };
    std::vector<std::thread> workers;
    for (int job = 0; job < kJobs; ++job)
        workers.emplace_back(worker);
    for (std::thread& thread : workers)
        thread.join();
    return outcomes;
}

const json* FindEvent(const Outcome& outcome, const char* name) {
    for (const json& event : outcome.events) {
        if (event.is_object() && event.value("event", "") == name)
            return &event;
    }
    return nullptr;
}

int CountEvents(const Outcome& outcome, const char* name) {
    int count = 0;
    for (const json& event : outcome.events)
        count += event.is_object() && event.value("event", "") == name;
    return count;
}

const json* FindEnd(const Outcome& outcome) {
    const json* win = FindEvent(outcome, "win");
    return win ? win : FindEvent(outcome, "defeat");
}

void Report(const Battle& battle, int plants, const json* end, const json* pool) {
    std::cout << Describe(battle) << ": " << plants << " planted, ";
    if (end)
        std::cout << (*end)["event"].get<std::string>() << " at frame " << (*end)["frame"];
    else
        std::cout << "no end within " << kFrameCap << " frames";
    if (pool)
        std::cout << "; pool parked " << (*pool)["parked"] << ", out " << (*pool)["out"]
                  << ", alive " << (*pool)["alive"] << ", peak out " << (*pool)["peakOut"];
    std::cout << '\n';
}

void Check(const Battle& battle, const Outcome& outcome) {
    SCOPED_TRACE(Describe(battle));
    const json* end = FindEnd(outcome);
    const json* pool = FindEvent(outcome, "pool");
    const int plants = CountEvents(outcome, "plant");
    Report(battle, plants, end, pool);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_TRUE(outcome.logReadable) << "a log line is no JSON object";
    EXPECT_NE(end, nullptr) << "neither won nor lost within the cap of " << kFrameCap << " frames";
    EXPECT_GT(plants, 0) << "the scripted clicks planted nothing";
    ASSERT_NE(pool, nullptr) << "the run logged no pool counts";
    const auto count = [pool](const char* field) { return pool->value(field, std::uint64_t{0}); };
    EXPECT_EQ(count("alive"), count("parked") + count("out"))
        << "pooled instances were freed instead of going back to the pool";
    EXPECT_LE(count("out"), count("peakOut"));
}

TEST(BattleSoak, EveryBattleEndsCleanly) {
    const std::optional<int> count = BattleCount();
    ASSERT_TRUE(count) << "LD_SOAK_BATTLES must be a whole number from 1 to 10000";
    std::string error;
    const std::vector<std::string> levels = ShippedLevels(error);
    ASSERT_FALSE(levels.empty()) << (error.empty() ? "no level is shipped" : error);

    app::TestFolder folder;
    const std::vector<Battle> battles = PlanBattles(levels, *count);
    const std::vector<Outcome> outcomes = PlayAll(battles, folder);
    for (std::size_t i = 0; i < battles.size(); ++i)
        Check(battles[i], outcomes[i]);
}

}  // namespace
}  // namespace soak
