/*
 * Starts the built program through the shell and judges it from outside: its exit status, its two
 * output streams, and the screenshot and log files it writes. The first tests cover a picture, the
 * help text and the refused command lines. The later ones play whole battles: they write a script
 * of mouse clicks, run a level with a fixed seed and then read the log line by line to see what
 * was planted, fired and won. Those scripts depend on the screen positions of the cards and lawn
 * cells and on the frame at which the battle starts.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/sdl/SdlDeleter.h"
#include "tests/app/TestFolder.h"

// Starts the real program, as a person or a script would.
namespace app {
namespace {

struct Outcome {
    // Stays -1 when the program did not exit by itself, a value that no real exit status can have.
    int status = -1;
    std::string errors;
    std::string output;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LanedefenceRun : public ::testing::Test {
protected:
    // `environment` goes before the program, as for env(1).
    Outcome Run(const std::string& args, const std::string& environment = {}) {
        // Both streams go to files in the test folder, since std::system gives back only a status.
        // A second Run in the same test overwrites them, so the texts are copied into the Outcome.
        const std::string errFile = folder.Path("stderr.txt");
        const std::string outFile = folder.Path("stdout.txt");
        // The shell splits this line at spaces and nothing is quoted, so paths in the arguments
        // must hold no spaces or shell characters. With an empty environment, env simply starts
        // the program with the inherited variables.
        const std::string command = "env " + environment + " " LD_BINARY_DIR "/app/lanedefence " +
                                    args + " > " + outFile + " 2> " + errFile;
        const int raw = std::system(command.c_str());
        Outcome outcome;
        // std::system returns a wait status, not the exit code: an exit with 2 has to be unpacked
        // by WEXITSTATUS, which is valid only if WIFEXITED holds.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.errors = ReadFile(errFile);
        outcome.output = ReadFile(outFile);
        return outcome;
    }

    TestFolder folder;
};

SDL_Color PixelOf(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    // The pitch is the length of a row in bytes and may include padding, so it cannot be replaced
    // by width times pixel size. At 4 bytes per pixel, (5, 5) starts at 5 * pitch + 20.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    // Copies just the bytes of one pixel, because the loaded picture may use fewer than 4 and
    // reading a whole Uint32 could run past the row. The caller must pass a point inside the
    // picture.
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST_F(LanedefenceRun, HeadlessScreenshotShowsTheTitle) {
    const std::string shot = folder.Path("out.png");
    const Outcome outcome =
        Run("--headless --frames 60 --scene Scene/Title/Title --screenshot " + shot);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");

    engine::SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 1050);
    EXPECT_EQ(picture->h, 600);
    // A point near the corner, away from the title, shows the plain background colour.
    const SDL_Color background = PixelOf(picture.get(), 5, 5);
    EXPECT_EQ(background.r, 56);
    EXPECT_EQ(background.g, 120);
    EXPECT_EQ(background.b, 51);
    int titlePixels = 0;
    // Scans the 650 pixels from x = 200 to 849 in row 240 and counts those bright in both red and
    // green. The background, with red 56 and green 120, never counts, so only something drawn over
    // it can.
    for (int x = 200; x < 850; ++x) {
        const SDL_Color c = PixelOf(picture.get(), x, 240);
        titlePixels += c.r > 200 && c.g > 200;
    }
    EXPECT_GT(titlePixels, 20) << "the title is written across the middle";
}

TEST_F(LanedefenceRun, HelpPrintsTheUsageAndExitsZero) {
    // The last form shows that help wins over the other options on the line, which would otherwise
    // start a run.
    for (const char* args : {"--help", "-h", "--headless --help"}) {
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 0) << args;
        // Help that was asked for is normal output and belongs on stdout, so stderr stays empty.
        EXPECT_EQ(outcome.errors, "") << args;
        EXPECT_TRUE(outcome.output.starts_with("usage: lanedefence [--help]")) << args;
        for (const char* option : {"--headless", "--level PATH", "--screenshot FILE", "--log FILE"})
            EXPECT_NE(outcome.output.find(option), std::string::npos) << option;
    }
}

TEST_F(LanedefenceRun, BadLinesExitWithStatusTwoAndOneLine) {
    const std::string data = folder.Path("data");
    folder.Write("data/Assets/Level/Broken.json", "{\n  \"type\": \"BattleConfig\",\n  ]\n}\n");
    const std::string brokenInput = folder.Write("steps.json", "[{\"frame\": 1,\n ]");
    // This folder is never created, so the screenshot could not be saved. The program must say so
    // at the start and not after playing all frames.
    const std::string shot = folder.Path("no/such/folder/shot.png");
    const std::string log = folder.Path("run.jsonl");
    // Longer than the 255 bytes that common Linux file systems allow for one name, so looking it
    // up gives a system error and not a plain "not found".
    const std::string tooLong(300, 'x');
    std::filesystem::create_directories(data + "/Assets");
    // A link that points to itself. Its target is relative to the folder the link is in, so
    // following it never ends and the system gives up with the error quoted below.
    std::filesystem::create_directory_symlink("Loop", data + "/Assets/Loop");
    const std::string loopInput = folder.Path("loop.json");
    std::filesystem::create_symlink("loop.json", loopInput);
    const std::string levelLoop = " --level Assets/Loop/Level.json";
    const std::string loop = "cannot be read: Too many levels of symbolic links\n";
    const std::string longName = "cannot be read: File name too long\n";
    const struct {
        std::string args;
        std::string error;
        // Empty by default, so only the last case sets it. That case removes the variables through
        // which SDL could find a display or be told to use another video driver, so opening a
        // window has to fail on a desktop as well.
        std::string environment{};
    } cases[] = {
        {"--headless --scene NoSuchScene", "lanedefence: unknown scene 'NoSuchScene'\n"},
        {"--headless --frames 0",
         "lanedefence: --frames expects a whole number of at least 1, "
         "got '0'\n"},
        {"--bogus", "lanedefence: unknown option '--bogus'\n"},
        {"--headless --log " + log + " --screenshot " + shot,
         "lanedefence: cannot write screenshot file '" + shot + "'\n"},
        {"--headless --data " + data + " --level Assets/Level/Broken.json",
         "lanedefence: Assets/Level/Broken.json: not valid JSON at line 3, column 3\n"},
        {"--headless --input " + brokenInput,
         "lanedefence: input file '" + brokenInput + "': not valid JSON at line 2, column 2\n"},
        {"--headless --data " + data + levelLoop,
         "lanedefence: level 'Assets/Loop/Level.json' " + loop},
        {"--headless --data " + data + " --level " + tooLong,
         "lanedefence: level '" + tooLong + "' " + longName},
        {"--headless --data " + data + " --level Assets/Level/Broken.json --debuff " + tooLong,
         "lanedefence: debuff '" + tooLong + "' " + longName},
        {"--headless --input " + loopInput, "lanedefence: input file '" + loopInput + "' " + loop},
        {"--headless --data " + folder.Path(tooLong),
         "lanedefence: data folder '" + folder.Path(tooLong) + "' " + longName},
        {"--frames 1",
         "lanedefence: no display to open a window on (DISPLAY is not set); run with "
         "--headless to play without a window\n",
         "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
    };
    // In the case that pairs the broken level with an overlong debuff, the expected message names
    // the debuff: its path is checked before the level's JSON is parsed.
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.args, c.environment);
        EXPECT_EQ(outcome.status, 2) << c.args;
        EXPECT_EQ(outcome.errors, c.error) << c.args;
    }
    // One case passes a good log path along with the bad screenshot path. A log file here would
    // mean that the run had begun before it was refused.
    EXPECT_FALSE(std::filesystem::exists(log)) << "the refused run started";
}

// Clicks on the bank's PeaShooter, PeaShooterSingle and CrazyGatling, each followed by a click on
// the next cell of lane 2, once the opening is over.
constexpr const char* kPlantRowScript = R"([
  {"frame": 620, "mouse": [167, 45]}, {"frame": 621, "button": "left", "down": true},
  {"frame": 622, "button": "left", "down": false},
  {"frame": 624, "mouse": [296, 317]}, {"frame": 625, "button": "left", "down": true},
  {"frame": 626, "button": "left", "down": false},
  {"frame": 630, "mouse": [113, 45]}, {"frame": 631, "button": "left", "down": true},
  {"frame": 632, "button": "left", "down": false},
  {"frame": 634, "mouse": [376, 317]}, {"frame": 635, "button": "left", "down": true},
  {"frame": 636, "button": "left", "down": false},
  {"frame": 640, "mouse": [221, 45]}, {"frame": 641, "button": "left", "down": true},
  {"frame": 642, "button": "left", "down": false},
  {"frame": 644, "mouse": [456, 317]}, {"frame": 645, "button": "left", "down": true},
  {"frame": 646, "button": "left", "down": false}
])";

TEST_F(LanedefenceRun, AScriptedRowOfShootersWinsTheShooterLawn) {
    // The first click comes at frame 621, after the battle starts at frame 480. The cards are
    // clicked at x = 167, 113 and 221, the cells at x = 296, 376 and 456, with y = 317 for lane 2.
    const std::string script = folder.Write("row.json", kPlantRowScript);
    const std::string log = folder.Path("run.jsonl");
    // Without --until-end the run goes through all 6000 frames, 100 s at 60 per second, so the win
    // must come within that time.
    const Outcome outcome =
        Run("--headless --data " LD_BINARY_DIR "/data --user-dir " + folder.Path("user") +
            " --level Assets/Level/Shooters/ShooterLawn.json --seed 1 --frames 6000 --input " +
            script + " --log " + log);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::ifstream in(log);
    std::string line;
    int plants = 0;
    std::string ending;
    bool saved = false;
    std::string battleStart;
    // Searches the raw text, which works because the log writes its JSON without spaces. The
    // closing quote in each pattern keeps a longer event name from matching.
    while (std::getline(in, line)) {
        if (line.find("\"event\":\"battleStart\"") != std::string::npos)
            battleStart = line;
        // The comparison adds 1 or 0, so this counts lines.
        plants += line.find("\"event\":\"plant\"") != std::string::npos;
        for (const char* end : {"win", "defeat"}) {
            if (line.find(std::string("\"event\":\"") + end + "\"") != std::string::npos)
                ending = end;
        }
        saved = saved || line.find("\"event\":\"save\"") != std::string::npos;
    }
    // One plant for each pair of clicks; a click that misses its card or cell lowers the count.
    EXPECT_EQ(plants, 3);
    // The opening's 8.0 s, logged as the frame's exact time.
    EXPECT_NE(battleStart.find("\"frame\":480,\"time\":8.0}"), std::string::npos) << battleStart;
    EXPECT_EQ(ending, "win");
    EXPECT_TRUE(saved);
}

// A click on bank card `packet`, then one on lawn cell (column, row), from `frame` on.
std::string PlantSteps(int frame, int packet, int column, int row) {
    // For frame 620, packet 2, column 1, row 3 this clicks (221, 45) in frames 620 to 622 and
    // (376, 412) in frames 624 to 626. Packets, columns and rows count from 0.
    std::ostringstream steps;
    // Moves, presses and releases in three frames in a row. The move has to come first because a
    // button step takes the pointer's position. Each step ends in ", ", so the caller must cut the
    // last one before closing the array.
    const auto click = [&steps](int at, int x, int y) {
        steps << R"({"frame": )" << at << R"(, "mouse": [)" << x << ", " << y << "]}, "
              << R"({"frame": )" << at + 1 << R"(, "button": "left", "down": true}, )"
              << R"({"frame": )" << at + 2 << R"(, "button": "left", "down": false}, )";
    };
    click(frame, 113 + 54 * packet, 45);
    // Starts two frames after the release on the card. One call fills seven frames, so the frames
    // of two calls must lie at least that far apart; the tests use 10 or more.
    click(frame + 4, 296 + 80 * column, 127 + 95 * row);
    return steps.str();
}

TEST_F(LanedefenceRun, EachOneUsePlantOfTheBombLawnActsOnceAndShootersWinIt) {
    // A pea shooter and a snow pea down each lane as the cooldowns allow, then the eight
    // one-use cards (bank cards 3 to 10) a second apart.
    std::string script = "[";
    // The middle lane is planted first and the outer ones last, one lane per round.
    const int lanes[] = {2, 1, 3, 0, 4};
    // Rounds are 460 frames apart, about 7.7 s, so both cards can be used again. The last round
    // starts at 620 + 4 * 460 = 2460, before the one-use plants begin at 3000.
    for (int i = 0; i < 5; ++i)
        script += PlantSteps(620 + 460 * i, 0, 0, lanes[i]) +
                  PlantSteps(630 + 460 * i, 2, 1, lanes[i]);
    // Column first, then row, as PlantSteps takes them. All lie outside columns 0 and 1 of the
    // shooters except {4, 1} and its like, which only share a row with them.
    const int cells[][2] = {{4, 2}, {4, 1}, {6, 0}, {3, 3}, {5, 2}, {4, 4}, {5, 3}, {3, 0}};
    for (int i = 0; i < 8; ++i)
        script += PlantSteps(3000 + 60 * i, 3 + i, cells[i][0], cells[i][1]);
    // Cuts the last ", ", as JSON allows no comma before the closing bracket.
    script.resize(script.size() - 2);
    script += "]";
    const std::string log = folder.Path("run.jsonl");
    const Outcome outcome =
        Run("--headless --data " LD_BINARY_DIR "/data --user-dir " + folder.Path("user") +
            " --level Assets/Level/OneUse/OneUseLawn.json --seed 1 --frames 20000 --until-end"
            " --input " + folder.Write("bombs.json", script) + " --log " + log);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::ifstream in(log);
    std::string line;
    // A multiset keeps repeats, so the comparison below fails if a plant acts twice as well as if
    // one never acts. A set would hide the second time.
    std::multiset<std::string> effects;
    bool won = false;
    while (std::getline(in, line)) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "effect")
            effects.insert(event["kind"].get<std::string>());
        won = won || event["event"] == "win";
    }
    // Order plays no part here: the plants may act in another order than they were planted.
    EXPECT_EQ(effects, (std::multiset<std::string>{"CherryBomb", "Doomshroom", "IceShroom",
                                                    "Jalapeno", "Candy", "SunBomb",
                                                    "HypnoDoomShroom", "CherryJalapeno"}));
    EXPECT_TRUE(won);
}

TEST_F(LanedefenceRun, ScriptedLaneShootersWinTheThreeLaneLawnFromBesideTheLanes) {
    // The bank's four three-lane shooters in lane 1, lane 3, the top lane and the bottom lane,
    // so no plant stands in lane 2.
    std::string steps = "[" + PlantSteps(620, 0, 0, 1) + PlantSteps(630, 1, 0, 3) +
                        PlantSteps(640, 2, 1, 0) + PlantSteps(650, 3, 1, 4);
    // Drops the trailing ", " before the bracket is added.
    steps.resize(steps.size() - 2);
    const std::string script = folder.Write("lanes.json", steps + "]");
    const std::string log = folder.Path("run.jsonl");
    const Outcome outcome =
        Run("--headless --data " LD_BINARY_DIR "/data --user-dir " + folder.Path("user") +
            " --level Assets/Level/Shooters/ThreeLaneLawn.json --seed 1 --frames 20000"
            " --until-end --input " +
            script + " --log " + log);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::ifstream in(log);
    std::string text;
    int plants = 0;
    std::string ending;
    // Keeps each pair of kind and lane once; what counts is whether a lane was shot at, not how
    // often.
    std::set<std::pair<std::string, int>> shotLanes;
    bool unplantedLaneDeath = false;
    while (std::getline(in, text)) {
        // Parsed this time, because the checks need the kind and lane fields as values. A missing
        // field makes at() throw, which fails the test.
        const nlohmann::json line = nlohmann::json::parse(text);
        const std::string event = line.at("event");
        plants += event == "plant";
        if (event == "win" || event == "defeat")
            ending = event;
        if (event == "shot")
            shotLanes.emplace(line.at("kind"), line.at("lane"));
        // With no plant in lane 2, a zombie dying there shows that shots from the neighbouring
        // lanes hit. The prefix test leaves out deaths of other kinds.
        if (event == "death" && line.at("lane") == 2)
            unplantedLaneDeath |= line.at("kind").get<std::string>().starts_with("Zombie");
    }
    EXPECT_EQ(plants, 4);
    EXPECT_EQ(ending, "win");
    // A shooter reaches its own lane and the one on either side: from lane 1 that is 0 to 2. In
    // the top and bottom lanes one side is off the lawn, which leaves two. Only presence is
    // checked, so a shot in some further lane would not fail here.
    for (const auto& [kind, lane] :
         std::vector<std::pair<std::string, int>>{{"Vesquin", 0},
                                                  {"Vesquin", 1},
                                                  {"Vesquin", 2},
                                                  {"VesquinBrother", 2},
                                                  {"VesquinBrother", 3},
                                                  {"VesquinBrother", 4},
                                                  {"IceCactus", 0},
                                                  {"IceCactus", 1},
                                                  {"HypnoShroomShooter", 3},
                                                  {"HypnoShroomShooter", 4}})
        EXPECT_TRUE(shotLanes.contains({kind, lane})) << kind << " lane " << lane;
    EXPECT_TRUE(unplantedLaneDeath);
}

}  // namespace
}  // namespace app
