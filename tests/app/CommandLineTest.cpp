/*
 * Checks how the program's arguments become a CommandLine, without starting the game. A fixture
 * first lays out a small data folder on disk, because the parser looks up the files that options
 * name. Each test then sends its arguments through a helper that swaps placeholders for real
 * paths, and looks at either the returned options or the error text. Good lines are tested one by
 * one. Bad lines sit in a table and share one test body, which swaps the same placeholders in the
 * expected message before comparing it whole.
 */
#include "app/CommandLine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/TestFolder.h"

namespace app {
namespace {

// Every case runs in a data folder holding one level and one debuff; "DATA" and "DIR" in an
// argument stand for the data folder and the test folder.
class CommandLineParse : public ::testing::Test {
protected:
    // Runs before each test, so each case gets these files afresh. The names matter more than the
    // contents: the "not found" cases below ask for Level9.json and Rain.json, which are left out
    // here on purpose.
    void SetUp() override {
        // The path under data/ is the one a test passes to --level, since level and debuff paths
        // are relative to the data folder.
        folder.Write("data/Preset/Level/Level1.json", "{}");
        folder.Write("data/Preset/Debuff/Fog.json", "{}");
        // Lies beside the data folder, not in it, so that "../input.json" names a file that exists
        // and is refused for its place alone.
        folder.Write("input.json", "[]");
    }
    // Takes the arguments by value because the placeholders are overwritten in place.
    std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
        for (std::string& arg : args) {
            // Only the start of an argument is replaced, so "DATA" becomes the data folder's path
            // while "--data" and "Preset/Level/Level1.json" pass through unchanged.
            if (arg.starts_with("DATA"))
                arg.replace(0, 4, folder.Path("data"));
            if (arg.starts_with("DIR"))
                arg.replace(0, 3, folder.Path());
        }
        return CommandLine::Parse(args, error);
    }

    TestFolder folder;
};

TEST_F(CommandLineParse, EmptyLineIsAWindowedRunOfTheDefaultScene) {
    std::string error;
    auto line = Parse({}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_FALSE(line->headless);
    // Zero frames goes with a windowed run that was given no limit; a user cannot ask for it, as
    // "--frames 0" is refused below.
    EXPECT_EQ(line->frames, 0u);
    EXPECT_TRUE(line->scene.empty());
    EXPECT_FALSE(line->dataDir.empty());
    // The seed is optional, so leaving it out differs from passing 0.
    EXPECT_FALSE(line->seed);
    EXPECT_FALSE(line->untilEnd);
}

TEST_F(CommandLineParse, EveryOptionIsKept) {
    std::string error;
    // The two --debuff options carry the same path to show that repeats are collected in a list
    // and not merged. The --screenshot-frame equals --frames, which is the last value allowed.
    auto line = Parse({"--data",
                       "DATA",
                       "--user-dir",
                       "DIR/user",
                       "--scene",
                       "Scene/Title/Title",
                       "--level",
                       "Preset/Level/Level1.json",
                       "--difficulty",
                       "3",
                       "--players",
                       "2",
                       "--debuff",
                       "Preset/Debuff/Fog.json",
                       "--debuff",
                       "Preset/Debuff/Fog.json",
                       "--headless",
                       "--frames",
                       "120",
                       "--until-end",
                       "--seed",
                       "18446744073709551615",
                       "--input",
                       "DIR/input.json",
                       "--screenshot",
                       "DIR/shot.png",
                       "--screenshot-frame",
                       "120",
                       "--log",
                       "DIR/run.log",
                       "--debug"},
                      error);
    // Has to be an ASSERT, as the lines below dereference the optional.
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->dataDir, folder.Path("data"));
    EXPECT_EQ(line->userDir, folder.Path("user"));
    EXPECT_EQ(line->scene, "Scene/Title/Title");
    EXPECT_EQ(line->level, "Preset/Level/Level1.json");
    EXPECT_EQ(line->difficulty, 3);
    EXPECT_EQ(line->players, 2);
    EXPECT_EQ(line->debuffs, std::vector<std::string>(2, "Preset/Debuff/Fog.json"));
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 120u);
    EXPECT_TRUE(line->untilEnd);
    // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value; the SeedTooBig case
    // below is one more and must fail instead of wrapping to 0.
    EXPECT_EQ(line->seed, 18446744073709551615u);
    EXPECT_EQ(line->inputFile, folder.Path("input.json"));
    EXPECT_EQ(line->screenshotFile, folder.Path("shot.png"));
    EXPECT_EQ(line->screenshotFrame, 120u);
    EXPECT_EQ(line->logFile, folder.Path("run.log"));
    EXPECT_TRUE(line->debug);
}

TEST_F(CommandLineParse, HeadlessWithoutFramesRunsTheDefaultCount) {
    std::string error;
    auto line = Parse({"--headless", "--screenshot", "DIR/shot.png"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->frames, CommandLine::kDefaultHeadlessFrames);
    // Zero stands for the last frame, whichever that turns out to be.
    EXPECT_EQ(line->screenshotFrame, 0u) << "the last frame";
}

// One refused line. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct BadLine {
    std::string name;
    std::vector<std::string> args;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name when a case fails,
// in place of the struct's raw bytes.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineBad : public CommandLineParse, public ::testing::WithParamInterface<BadLine> {};

TEST_P(CommandLineBad, GivesOneLineNamingTheProblem) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().args, error));
    std::string expected = GetParam().error;
    // Replaces the first match only, which is enough because no expected message holds the same
    // placeholder twice.
    if (auto at = expected.find("DATA"); at != std::string::npos) {
        expected.replace(at, 4, folder.Path("data"));
    }
    if (auto at = expected.find("DIR"); at != std::string::npos) {
        expected.replace(at, 3, folder.Path());
    }
    // Compares the whole text, so a changed word or an added line break fails the case.
    EXPECT_EQ(error, expected);
}

// Close pairs mark the borders. "--headless" after --scene counts as a missing value, yet "-5"
// after --frames is taken as a value and then refused as a number. Without --frames a headless run
// has 60 frames, so --screenshot-frame 61 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineBad,
    ::testing::Values(
        BadLine{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        BadLine{"StrayArgument", {"level1"}, "unknown option 'level1'"},
        BadLine{"MissingValue", {"--frames"}, "option '--frames' needs a value"},
        BadLine{"OptionAsValue", {"--scene", "--headless"}, "option '--scene' needs a value"},
        BadLine{"FramesNotANumber",
                {"--frames", "ten"},
                "--frames expects a whole number of at least 1, got 'ten'"},
        BadLine{"FramesZero",
                {"--frames", "0"},
                "--frames expects a whole number of at least 1, got '0'"},
        BadLine{"FramesNegative",
                {"--frames", "-5"},
                "--frames expects a whole number of at least 1, got '-5'"},
        BadLine{"FramesTrailing",
                {"--frames", "60x"},
                "--frames expects a whole number of at least 1, got '60x'"},
        BadLine{"SeedTooBig",
                {"--seed", "18446744073709551616"},
                "--seed expects a whole number, got '18446744073709551616'"},
        BadLine{"DifficultyZero", {"--difficulty", "0"}, "--difficulty expects 1, 2 or 3, got '0'"},
        BadLine{"PlayersFour", {"--players", "4"}, "--players expects 1, 2 or 3, got '4'"},
        BadLine{"DataMissing", {"--data", "DIR/nowhere"}, "data folder 'DIR/nowhere' not found"},
        BadLine{"BattleOptionWithoutLevel",
                {"--data", "DATA", "--players", "2"},
                "--difficulty, --players and --debuff need --level"},
        BadLine{"LevelMissing",
                {"--data", "DATA", "--level", "Preset/Level/Level9.json"},
                "level 'Preset/Level/Level9.json' not found in data folder 'DATA'"},
        BadLine{"LevelIsAFolder",
                {"--data", "DATA", "--level", "Preset/Level"},
                "level 'Preset/Level' not found in data folder 'DATA'"},
        BadLine{"LevelOutsideData",
                {"--data", "DATA", "--level", "../input.json"},
                "level path '../input.json' must be inside the data folder"},
        BadLine{"LevelAbsolute",
                {"--data", "DATA", "--level", "DIR/input.json"},
                "level path 'DIR/input.json' must be inside the data folder"},
        BadLine{"DebuffMissing",
                {"--data", "DATA", "--level", "Preset/Level/Level1.json", "--debuff",
                 "Preset/Debuff/Rain.json"},
                "debuff 'Preset/Debuff/Rain.json' not found in data folder 'DATA'"},
        BadLine{
            "InputMissing", {"--input", "DIR/none.json"}, "input file 'DIR/none.json' not found"},
        BadLine{"ScreenshotFrameAlone",
                {"--screenshot-frame", "3"},
                "--screenshot-frame needs --screenshot"},
        BadLine{"HeadlessUntilEndWithoutCap",
                {"--headless", "--until-end"},
                "--until-end in a headless run needs --frames"},
        BadLine{"ScreenshotFrameAfterEnd",
                {"--headless", "--screenshot", "DIR/a.png", "--screenshot-frame", "61"},
                "--screenshot-frame 61 is after the last frame (60)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app
