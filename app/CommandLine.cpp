/*
 * Turns the program's arguments into a CommandLine whose values have been checked against each
 * other and against the disk. Parse walks the arguments once, storing each value through
 * ApplyValue, and then settles the data folder, checks the battle options against it and finally
 * checks the run options. That order matters, because level and debuff paths are looked up inside
 * the data folder. The helpers return false or nullopt at the first fault and put one line in
 * `error`, which Parse passes on unchanged.
 */
#include "app/CommandLine.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + text + "'" at -O2.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

// Accepts decimal digits only, and only if they make up the whole text. "12x" fails because
// from_chars stops before the end, "-1" and "+1" fail because it takes no sign for an unsigned
// value, and 18446744073709551616 fails as out of range.
std::optional<std::uint64_t> ParseWhole(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Both bounds are inclusive. `out` is written only on success, so a refused value leaves the
// caller's field at its default.
bool ParseRange(std::string_view option, const std::string& text, std::uint64_t low,
                std::uint64_t high, std::string_view expected, std::uint64_t& out,
                std::string& error) {
    std::optional<std::uint64_t> value = ParseWhole(text);
    if (!value || *value < low || *value > high) {
        error = std::string(option) + " expects " + std::string(expected) + ", got " + Quoted(text);
        return false;
    }
    out = *value;
    return true;
}

bool ParseChoice(std::string_view option, const std::string& text, int& out, std::string& error) {
    std::uint64_t value = 0;
    if (!ParseRange(option, text, 1, 3, "1, 2 or 3", value, error))
        return false;
    // The value is between 1 and 3 here, so narrowing it to int loses nothing.
    out = static_cast<int>(value);
    return true;
}

// Zero is refused because both frame fields use 0 to mean that the option was not given.
bool ParseFrame(std::string_view option, const std::string& text, std::uint64_t& out,
                std::string& error) {
    return ParseRange(option, text, 1, UINT64_MAX, "a whole number of at least 1", out, error);
}

// Expects an option that TakesValue knows; another name would fall through the chain and return
// true with nothing stored. A repeated option overwrites its earlier value, except --debuff, which
// adds to the list in the order given.
bool ApplyValue(CommandLine& line, std::string_view option, const std::string& value,
                std::string& error) {
    if (option == "--data") {
        line.dataDir = value;
    } else if (option == "--user-dir") {
        line.userDir = value;
    } else if (option == "--scene") {
        line.scene = value;
    } else if (option == "--level") {
        line.level = value;
    } else if (option == "--difficulty") {
        return ParseChoice(option, value, line.difficulty, error);
    } else if (option == "--players") {
        return ParseChoice(option, value, line.players, error);
    } else if (option == "--debuff") {
        line.debuffs.push_back(value);
    } else if (option == "--frames") {
        return ParseFrame(option, value, line.frames, error);
    } else if (option == "--seed") {
        // Parsed into a local because the field is an optional: --seed 0 is a real seed, distinct
        // from no seed at all.
        std::uint64_t seed = 0;
        if (!ParseRange(option, value, 0, UINT64_MAX, "a whole number", seed, error))
            return false;
        line.seed = seed;
    } else if (option == "--input") {
        line.inputFile = value;
    } else if (option == "--screenshot") {
        line.screenshotFile = value;
    } else if (option == "--screenshot-frame") {
        return ParseFrame(option, value, line.screenshotFrame, error);
    } else if (option == "--log") {
        line.logFile = value;
    }
    return true;
}

// Must list the same names as ApplyValue. A name missing here is reported as unknown by Parse,
// even if ApplyValue handles it.
bool TakesValue(std::string_view option) {
    for (std::string_view known :
         {"--data", "--user-dir", "--scene", "--level", "--difficulty", "--players", "--debuff",
          "--frames", "--seed", "--input", "--screenshot", "--screenshot-frame", "--log"}) {
        if (option == known)
            return true;
    }
    return false;
}

// Whether `path` names something of type `wanted`. When it cannot even be looked at (too long,
// a loop of links, a folder that cannot be searched), `problem` says why.
bool IsOfType(const fs::path& path, fs::file_type wanted, std::string& problem) {
    // The error_code overload reports failures here instead of throwing. A path that is simply
    // missing leaves `problem` empty, which Unusable takes as the cue for its "not found" wording.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool missing =
        ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
    if (ec && !missing)
        problem = ec.message();
    return status.type() == wanted;
}

// `subject` (what and which) followed by why it cannot be used.
std::string Unusable(const std::string& subject, const std::string& notFound,
                     const std::string& problem) {
    // For example, "input file 'a.json' not found" with an empty `problem`, or "input file
    // 'a.json' cannot be read: " and the system's message otherwise.
    return subject + (problem.empty() ? " " + notFound : " cannot be read: " + problem);
}

// Prefers the folder set at build time, but only while it exists on this machine; otherwise it
// falls back to "data" under the current directory, without checking that one.
std::string DefaultDataDir() {
#ifdef LD_DEFAULT_DATA_DIR
    std::string problem;
    if (IsOfType(LD_DEFAULT_DATA_DIR, fs::file_type::directory, problem))
        return LD_DEFAULT_DATA_DIR;
#endif
    return "data";
}

// Resource paths stay inside the data folder: no absolute paths, no "..".
bool CheckDataFile(std::string_view what, const std::string& path, const std::string& dataDir,
                   std::string& error) {
    const fs::path relative(path);
    // The test looks at the text of the path, one component at a time: "a/../b.json" is refused
    // although it would end up inside, while "a..b.json" passes because no component equals "..".
    bool inside = !relative.empty() && !relative.is_absolute();
    for (const fs::path& part : relative)
        inside = inside && part != "..";
    if (!inside) {
        error = std::string(what) + " path " + Quoted(path) + " must be inside the data folder";
        return false;
    }
    std::string problem;
    // Joining must come after the check above, since the / operator drops dataDir altogether when
    // the right side is absolute.
    if (!IsOfType(fs::path(dataDir) / relative, fs::file_type::regular, problem)) {
        error = Unusable(std::string(what) + " " + Quoted(path),
                         "not found in data folder " + Quoted(dataDir), problem);
        return false;
    }
    return true;
}

// The flag is needed because difficulty and players default to 1, so the fields alone can't show
// whether the user gave them. Without a level, the line is good only if none of the battle options
// appeared.
bool CheckBattle(const CommandLine& line, bool battleOptionGiven, std::string& error) {
    if (line.level.empty()) {
        if (battleOptionGiven)
            error = "--difficulty, --players and --debuff need --level";
        return !battleOptionGiven;
    }
    if (!CheckDataFile("level", line.level, line.dataDir, error))
        return false;
    for (const std::string& debuff : line.debuffs) {
        if (!CheckDataFile("debuff", debuff, line.dataDir, error))
            return false;
    }
    return true;
}

// Without making the file: an existing one must be writable, a new one's folder must exist.
bool CanWrite(const std::string& path) {
    const fs::path file(path);
    std::error_code ec;
    // Errors from these queries are not reported separately; a query that fails answers false, and
    // the last test decides.
    if (fs::is_directory(file, ec))
        return false;
    if (fs::exists(file, ec))
        return access(path.c_str(), W_OK) == 0;
    // A bare name such as "shot.png" has no parent path, so the current directory is tested
    // instead. Creating an entry in a folder takes both write and search permission.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

// Also fills in the headless frame limit, so the order of the checks counts.
bool CheckRun(CommandLine& line, std::string& error) {
    std::string problem;
    if (!line.inputFile.empty() && !IsOfType(line.inputFile, fs::file_type::regular, problem)) {
        error = Unusable("input file " + Quoted(line.inputFile), "not found", problem);
        return false;
    }
    if (!line.screenshotFile.empty() && !CanWrite(line.screenshotFile)) {
        error = "cannot write screenshot file " + Quoted(line.screenshotFile);
        return false;
    }
    if (line.screenshotFrame != 0 && line.screenshotFile.empty()) {
        error = "--screenshot-frame needs --screenshot";
        return false;
    }
    // Has to run before the default is filled in below, or the 60 frames would satisfy it and cut
    // the battle off after one second.
    if (line.headless && line.untilEnd && line.frames == 0) {
        error = "--until-end in a headless run needs --frames";
        return false;
    }
    if (line.headless && line.frames == 0)
        line.frames = CommandLine::kDefaultHeadlessFrames;
    // Compares with the limit after the default: headless with --screenshot-frame 100 and no
    // --frames is refused, because the run ends at frame 60. A windowed run without a limit skips
    // this.
    if (line.frames != 0 && line.screenshotFrame > line.frames) {
        error = "--screenshot-frame " + std::to_string(line.screenshotFrame) +
                " is after the last frame (" + std::to_string(line.frames) + ")";
        return false;
    }
    return true;
}

}  // namespace

// The ranges and the default of 60 are plain text here, so a change to ParseChoice or
// kDefaultHeadlessFrames needs the same change in this text.
std::string CommandLine::Usage() {
    return R"(usage: lanedefence [--help] [--data DIR] [--user-dir DIR] [--scene PATH]
                   [--level PATH --difficulty 1..3 --players 1..3 --debuff PATH ...]
                   [--headless] [--frames N] [--until-end] [--seed N] [--input FILE]
                   [--screenshot FILE [--screenshot-frame N]] [--log FILE] [--debug]

Without options the game opens its window on the main menu.

  -h, --help            print this and exit
  --data DIR            the game's data folder (default: the one it was built with)
  --user-dir DIR        where settings and saves live (default: $XDG_DATA_HOME/lanedefence,
                        else ~/.local/share/lanedefence)
  --scene PATH          start in this scene, such as Scene/LevelChoose/LevelChooseScene
  --level PATH          start a battle on this level, a path inside the data folder, such as
                        Assets/Level/Shooters/ShooterLawn.json
  --difficulty 1..3     the battle's difficulty (1 Normal, 2 Difficult, 3 Nightmare)
  --players 1..3        the number of players
  --debuff PATH         a debuff for the battle, inside the data folder; may repeat
  --headless            run without a window, at a fixed 1/60 s per frame
  --frames N            stop after N frames (headless default: 60)
  --until-end           also stop when the battle is won or lost
  --seed N              seed the random numbers, so a run repeats
  --input FILE          replay the mouse and key steps of a JSON file
  --screenshot FILE     save a PNG of the last frame (or of --screenshot-frame N)
  --log FILE            write what happens, one JSON object per line
  --debug               turn on the debug keys
)";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    bool dataGiven = false;
    bool battleOptionGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            // A fresh object drops whatever was read so far, and returning here skips the
            // remaining arguments and the disk checks. A bad option placed before --help still
            // fails first.
            CommandLine help;
            help.help = true;
            return help;
        }
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--debug") {
            line.debug = true;
        } else if (option == "--until-end") {
            line.untilEnd = true;
        } else if (TakesValue(option)) {
            // Catches "--level --headless", where the value was forgotten. A single dash is let
            // through, so "--frames -5" gets the range message from ParseFrame instead.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = "option " + Quoted(option) + " needs a value";
                return std::nullopt;
            }
            // The increment consumes the value, so the loop does not read it as an option.
            if (!ApplyValue(line, option, args[++i], error))
                return std::nullopt;
            dataGiven = dataGiven || option == "--data";
            battleOptionGiven = battleOptionGiven || option == "--difficulty" ||
                                option == "--players" || option == "--debuff";
        } else {
            error = "unknown option " + Quoted(option);
            return std::nullopt;
        }
    }
    std::string problem;
    // Only a folder the user named is required to exist at this point.
    if (!dataGiven) {
        line.dataDir = DefaultDataDir();
    } else if (!IsOfType(line.dataDir, fs::file_type::directory, problem)) {
        error = Unusable("data folder " + Quoted(line.dataDir), "not found", problem);
        return std::nullopt;
    }
    if (!CheckBattle(line, battleOptionGiven, error) || !CheckRun(line, error)) {
        return std::nullopt;
    }
    return line;
}

}  // namespace app
