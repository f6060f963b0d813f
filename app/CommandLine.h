#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the lanedefence command line asks for:
//   lanedefence [--help] [--data DIR] [--user-dir DIR] [--scene PATH]
//               [--level PATH --difficulty 1..3 --players 1..3 --debuff PATH ...]
//               [--headless] [--frames N] [--until-end] [--seed N] [--input FILE]
//               [--screenshot FILE [--screenshot-frame N]] [--log FILE] [--debug]
// A headless run without --frames stops after kDefaultHeadlessFrames (one second of game
// time); a windowed run without it goes on until the window closes. --until-end also stops
// the run at the end of the frame in which the battle is won or lost; headless, it needs
// --frames, the cap for a battle that never ends.
struct CommandLine {
    static constexpr std::uint64_t kDefaultHeadlessFrames = 60;

    // Checks every option and the files they name (--help skips the checks). On a bad line: nullopt
    // and a one-line `error`. `args` leaves out the program name.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);

    // What --help prints.
    static std::string Usage();

    // --help or -h: print the usage and do nothing else.
    bool help = false;
    std::string dataDir;
    // Empty: the user's data folder ($XDG_DATA_HOME or ~/.local/share, then lanedefence/).
    std::string userDir;
    // Empty: the default scene.
    std::string scene;
    // A level resource inside the data folder; empty when no battle starts directly.
    std::string level;
    int difficulty = 1;
    int players = 1;
    std::vector<std::string> debuffs;
    bool headless = false;
    // 0: no limit.
    std::uint64_t frames = 0;
    bool untilEnd = false;
    std::optional<std::uint64_t> seed;
    std::string inputFile;
    std::string screenshotFile;
    // 0: the last frame of the run.
    std::uint64_t screenshotFrame = 0;
    std::string logFile;
    bool debug = false;
};

}  // namespace app
