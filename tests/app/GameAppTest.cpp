/*
 * Runs whole games inside the test process, headless, and checks what they leave behind: the frame
 * count, the scene, the input state, the screenshot and the log. A test builds a GameApp from
 * parsed arguments, calls Run once and then reads the scene tree or the log, which holds one JSON
 * object per line. The battle test builds its own data folder out of links to the built data. The
 * last group holds runs that parse well but are refused by Run before the first frame.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/SceneCatalog.h"
#include "engine/core/Random.h"
#include "tests/app/TestFolder.h"

namespace app {
namespace {

class GameAppRun : public ::testing::Test {
protected:
    // Parses like main() does; "DIR" in an argument stands for the test folder.
    CommandLine Line(std::vector<std::string> args) {
        // As in the command line tests, only a leading "DIR" is replaced.
        for (std::string& arg : args) {
            if (arg.starts_with("DIR"))
                arg.replace(0, 3, folder.Path());
        }
        std::string error;
        std::optional<CommandLine> line = CommandLine::Parse(args, error);
        // A helper that returns a value cannot use ASSERT, so a bad line is recorded as a failure
        // here and the test goes on with default options.
        EXPECT_TRUE(line) << error;
        return line.value_or(CommandLine{});
    }

    TestFolder folder;
};

TEST_F(GameAppRun, HeadlessRunsTheDefaultFramesOnTheMainMenu) {
    GameApp game(Line({"--headless"}));
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(game.GetTree().GetFrame(), CommandLine::kDefaultHeadlessFrames);
    EXPECT_EQ(game.GetTree().GetCurrentScenePath(), "Scene/MainMenu/MainMenu");
    // The default 60 frames add up to one second, which makes a step 1/60 s. That has no exact
    // binary form, so the sum is compared with a tolerance.
    EXPECT_NEAR(game.GetTree().GetTime(), 1.0, 1e-9);
}

TEST_F(GameAppRun, ScriptedEscapeOnTheTitleEndsTheRunAtItsFrame) {
    // The release of Escape in frame 3 and the press of A in frame 4 must not end the run. Only
    // the press of Escape in frame 10 does, well before the 100 frames allowed.
    folder.Write("input.json", R"([{"frame": 3, "key": "Escape", "down": false},
                                    {"frame": 4, "key": "A", "down": true},
                                    {"frame": 10, "key": "Escape", "down": true}])");
    GameApp game(Line({"--headless", "--frames", "100", "--scene", "Scene/Title/Title", "--input",
                       "DIR/input.json", "--screenshot", "DIR/shot.png"}));
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(game.GetTree().GetFrame(), 10u);
    // The screenshot was asked for without a frame number, so it has to follow the real end of the
    // run at frame 10 and not wait for frame 100.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path("shot.png")))
        << "the last frame run is the one shot";
}

TEST_F(GameAppRun, ScriptedMouseReachesTheTreeBeforeItsFrame) {
    folder.Write("input.json", R"([{"frame": 5, "mouse": [300, 200]}])");
    // The step belongs to frame 5, which is also the last frame. If input were handed over after
    // its frame, the run would be over before the pointer moved.
    GameApp game(Line({"--headless", "--frames", "5", "--input", "DIR/input.json"}));
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(game.GetTree().GetInput().GetMousePosition(), (engine::Vector2{300.0f, 200.0f}));
}

TEST_F(GameAppRun, SeedSeedsTheTreesRandom) {
    // The title draws no random numbers, unlike the main menu's clouds.
    GameApp game(
        Line({"--headless", "--frames", "1", "--scene", "Scene/Title/Title", "--seed", "42"}));
    EXPECT_EQ(game.Run(), 0);
    engine::Random expected(42);
    // Compares the next draw of both generators over the same range. One draw made during the run
    // would put the tree's generator ahead of the fresh one and break the match.
    EXPECT_EQ(game.GetTree().GetRandom().RandiRange(0, 1000000), expected.RandiRange(0, 1000000));
}

TEST_F(GameAppRun, LogRecordsTheOpeningScene) {
    GameApp game(Line({"--headless", "--frames", "2", "--log", "DIR/run.log"}));
    EXPECT_EQ(game.Run(), 0);
    std::ifstream log(folder.Path("run.log"));
    std::string first;
    // Only the first line is read: the opening scene has to be logged before anything else, and
    // with frame 0 because no frame has run yet.
    ASSERT_TRUE(std::getline(log, first));
    const auto line = nlohmann::json::parse(first);
    EXPECT_EQ(line["event"], "scene");
    EXPECT_EQ(line["path"], "Scene/MainMenu/MainMenu");
    EXPECT_EQ(line["frame"], 0);
}

TEST_F(GameAppRun, LogRecordsEverySoundWithItsFileAndBus) {
    GameApp game(Line({"--headless", "--frames", "1", "--log", "DIR/run.log"}));
    EXPECT_EQ(game.Run(), 0);
    // Played after Run on purpose. Run closes its log with the pool counts, so a sound played now
    // becomes the last line. The game is still alive when the file is read, so the line must have
    // reached the disk by then.
    game.GetAudio().Play("Assets/Audio/Test/TestTone.wav", "Sfx");
    std::ifstream log(folder.Path("run.log"));
    std::string line, last;
    while (std::getline(log, line)) last = line;
    const auto sound = nlohmann::json::parse(last);
    EXPECT_EQ(sound["event"], "sound");
    EXPECT_EQ(sound["file"], "Assets/Audio/Test/TestTone.wav");
    EXPECT_EQ(sound["bus"], "Sfx");
}

// Parses each line on its own. A line that is cut short or not JSON throws, which fails the
// calling test.
std::vector<nlohmann::json> ReadLog(const std::string& path) {
    std::vector<nlohmann::json> events;
    std::ifstream log(path);
    for (std::string line; std::getline(log, line);)
        events.push_back(nlohmann::json::parse(line));
    return events;
}

// A level with one wave and no zombie: won as soon as that wave has come.
constexpr const char* kEmptyLevel = R"({"type": "BattleConfig", "saveKey": "Empty",
  "seedBank": {"type": "SeedBankConfig", "packets": []},
  "level": {"type": "LevelConfig", "name": "Empty", "startRoundTime": 1.0, "camp": "PLANT",
    "background": {"type": "BackgroundConfig", "image": "Assets/Texture/Background/Lawn.png",
                   "beginPos": [256.0, 80.0], "gridNum": [9, 5], "gridSize": [80.0, 95.0]},
    "bigRound": [{"type": "BigRoundConfig", "minTime": 1.0, "maxTime": 2.0,
      "smallRound": [{"type": "SmallRoundConfig", "point": 0, "spawn": [],
                      "minTime": 1.0, "maxTime": 2.0}]}]}})";

// The built game's data seen through links, with the empty level beside it.
std::string DataWithEmptyLevel(const TestFolder& folder) {
    namespace fs = std::filesystem;
    const fs::path built = LD_BINARY_DIR "/data";
    const fs::path data = folder.Path("data");
    // Assets is made as a real folder so that a new level can be put in it. Were it one link to
    // the built Assets, writing the level would change the built data itself.
    fs::create_directories(data / "Assets");
    // Links each top-level entry but Assets, whose children are linked one by one below.
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "Assets")
            fs::create_directory_symlink(entry.path(), data / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(built / "Assets"))
        fs::create_directory_symlink(entry.path(), data / "Assets" / entry.path().filename());
    // Comes after the links and uses a folder name of its own; a linked folder called Empty would
    // lead the write into the built data.
    folder.Write("data/Assets/Empty/Empty.json", kEmptyLevel);
    return data.string();
}

TEST_F(GameAppRun, UntilEndStopsOnTheFrameTheBattleIsWonOrLost) {
    // Each case names its data folder, level and expected end. DataWithEmptyLevel can run only
    // once per test folder, since creating a link that already exists throws.
    const struct {
        std::string data;
        std::string level;
        std::string end;
    } cases[] = {
        {DataWithEmptyLevel(folder), "Assets/Empty/Empty.json", "win"},
        {LD_BINARY_DIR "/data", "Assets/Level/Test/TestLevel.json", "defeat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The 36000 frames are 600 s at 60 per second. They are just a cap, which a headless
        // --until-end run requires; the fixed seed makes the battles repeatable. Both cases write
        // the same run.log, so the second run has to start it anew, or the search below would find
        // the first case's win.
        GameApp game(
            Line({"--headless", "--until-end", "--frames", "36000", "--seed", "1", "--data", c.data,
                  "--level", c.level, "--user-dir", "DIR/user", "--log", "DIR/run.log"}));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(game.Run(), 0);
        ::testing::internal::GetCapturedStderr();
        const std::vector<nlohmann::json> events = ReadLog(folder.Path("run.log"));
        const auto end = std::find_if(events.begin(), events.end(), [](const nlohmann::json& e) {
            return e["event"] == "win" || e["event"] == "defeat";
        });
        // Guards the dereference below: a battle that reaches the cap undecided has no such event.
        ASSERT_NE(end, events.end());
        EXPECT_EQ((*end)["event"], c.end);
        EXPECT_EQ((*end)["frame"], game.GetTree().GetFrame()) << "the run ends with that frame";
    }
}

TEST_F(GameAppRun, LogEndsWithThePoolCounts) {
    GameApp game(Line({"--headless", "--frames", "2", "--log", "DIR/run.log"}));
    EXPECT_EQ(game.Run(), 0);
    const std::vector<nlohmann::json> events = ReadLog(folder.Path("run.log"));
    ASSERT_FALSE(events.empty());
    const nlohmann::json& pool = events.back();
    EXPECT_EQ(pool["event"], "pool");
    EXPECT_EQ(pool["frame"], 2);
    // The JSON library reads a whole number without a minus sign as unsigned, so this also rejects
    // a negative count.
    for (const char* field : {"parked", "out", "alive", "peakOut"})
        EXPECT_TRUE(pool[field].is_number_unsigned()) << field;
}

// A line that the parser accepts and Run refuses. The input text is written to input.json in each
// case, even where the arguments do not name that file.
struct FailingRun {
    std::string name;
    std::vector<std::string> args;
    std::string input;
    std::string error;
};

void PrintTo(const FailingRun& c, std::ostream* out) {
    *out << c.name;
}

class GameAppFails : public GameAppRun, public ::testing::WithParamInterface<FailingRun> {};

TEST_P(GameAppFails, WithStatusTwoAndOneLine) {
    const FailingRun& c = GetParam();
    folder.Write("input.json", c.input);
    // Built before the capture starts, so the captured text holds only what Run prints.
    GameApp game(Line(c.args));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(game.Run(), 2);
    std::string expected = c.error;
    if (auto at = expected.find("DIR"); at != std::string::npos) {
        expected.replace(at, 3, folder.Path());
    }
    // The comparison is exact: the program's name, one message and one line break, with nothing
    // before or after.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "lanedefence: " + expected + "\n");
    EXPECT_EQ(game.GetTree().GetFrame(), 0u) << "nothing ran";
}

// Each case breaks at a different point that parsing lets through: a scene name that is not in the
// catalog, a script that exists but has a bad step, and a log in a folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameAppFails,
    ::testing::Values(FailingRun{"UnknownScene",
                                 {"--headless", "--scene", "NoSuchScene"},
                                 "[]",
                                 "unknown scene 'NoSuchScene'"},
                      FailingRun{
                          "BrokenInput",
                          {"--headless", "--input", "DIR/input.json"},
                          R"([{"frame": 1, "button": "up", "down": true}])",
                          "input file 'DIR/input.json': steps[0]: \"button\" must be \"left\" or "
                          "\"right\""},
                      FailingRun{"UnwritableLog",
                                 {"--headless", "--log", "DIR/no/run.log"},
                                 "[]",
                                 "cannot write log file 'DIR/no/run.log'"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app
