#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelList = "Assets/Config/Level/LevelChooseList.json";
// Ten minutes of game time: a battle still going by then has stalled.
constexpr const char* kFrameCap = "36000";

// The player's part: once the opening is over, the first six cards of the bank, each planted
// on the next cell of the lawn's first three columns, lane by lane.
std::string WritePlantingClicks(const fs::path& file) {
    constexpr int kCards = 6;
    constexpr int kFirstFrame = 620;
    nlohmann::json steps = nlohmann::json::array();
    for (int card = 0; card < kCards; ++card) {
        const int frame = kFirstFrame + 10 * card;
        const std::array<std::array<int, 2>, 2> points = {
            {{113 + 54 * card, 45}, {296 + 80 * (card % 3), 127 + 95 * (card % 5)}}};
        for (int i = 0; i < 2; ++i) {
            const int at = frame + 4 * i;
            steps.push_back({{"frame", at}, {"mouse", points[static_cast<std::size_t>(i)]}});
            steps.push_back({{"frame", at + 1}, {"button", "left"}, {"down", true}});
            steps.push_back({{"frame", at + 2}, {"button", "left"}, {"down", false}});
        }
    }
    std::ofstream(file) << steps.dump();
    return file.string();
}

// A shipped level played headless from its opening to its win or defeat, with the scripted
// clicks, as the real program runs it. Its figure is the game time it covers per second of
// wall-clock time.
void BM_LevelPlay(benchmark::State& state, const std::string& level) {
    const fs::path folder = fs::temp_directory_path() / "lanedefence-level-bench";
    fs::create_directories(folder);
    const std::vector<std::string> args = {
        "--data",   LD_DATA_DIR, "--user-dir", (folder / "user").string(),
        "--level",  level,
        "--seed",   "1",         "--headless", "--until-end",
        "--frames", kFrameCap,   "--input",    WritePlantingClicks(folder / "clicks.json")};
    std::string error;
    const std::optional<app::CommandLine> line = app::CommandLine::Parse(args, error);
    if (!line) {
        state.SkipWithError(error.c_str());
        return;
    }
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        fs::remove_all(folder / "user");
        app::GameApp game(*line);
        const auto start = std::chrono::steady_clock::now();
        const int status = game.Run();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += static_cast<double>(game.GetTree().GetFrame()) * app::GameApp::kHeadlessDelta;
        if (status != 0) {
            state.SkipWithError("the level did not run to its end");
            return;
        }
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
}
nlohmann::json ReadData(const std::string& path) {
    std::ifstream in(fs::path(LD_DATA_DIR) / path);
    return nlohmann::json::parse(in, nullptr, false);
}

// One benchmark per level the level choice offers, in its order, named after the level file.
const bool kRegistered = [] {
    const nlohmann::json cards = ReadData(kLevelList);
    for (const nlohmann::json& card : cards.is_array() ? cards : nlohmann::json::array()) {
        const nlohmann::json choice = card.is_string() ? ReadData(card.get<std::string>()) : nullptr;
        if (!choice.is_object() || !choice["battle"].is_string())
            continue;
        const std::string level = choice["battle"].get<std::string>();
        benchmark::RegisterBenchmark(("BM_LevelPlay/" + fs::path(level).stem().string()).c_str(),
                                     BM_LevelPlay, level)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
