/*
 * Reads a JSON manifest of sounds and turns it into a checked list of files with their recipes.
 * Load parses the file and Parse passes each entry to AddEntry, which validates the path and keys,
 * has ReadRecipe build the recipe, and then adds one file or a set of pitch-shifted variants.
 * Everything ends in AddFile, which refuses duplicates. The first problem stops the run through
 * Fail, whose message uses the file name and the entry that context_ currently describes.
 */
#include "tools/soundgen/SoundManifest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

namespace soundgen {

namespace {
constexpr double kSetPitchStep = 0.06;
constexpr int kMaxVariants = 9;
constexpr double kMaxSeconds = 30.0;

// A key outside this list is an error, so a misspelt key is reported and not silently ignored.
const std::set<std::string> kEntryKeys = {
    "path",       "note",  "wave",   "frequency", "sweepTo", "duration", "notes",
    "noteLength", "noise", "attack", "release",   "volume",  "variants"};
const std::array<std::string, 3> kExtensions = {".wav", ".ogg", ".mp3"};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool IsSafeRelativePath(const std::string& path) {
    // The backslash is refused because it separates folders on Windows but is an ordinary
    // character elsewhere.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) {
        return false;
    }
    // Compares whole path components, so "a/../b.wav" is refused while "a..b.wav" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..")
            return false;
    }
    return true;
}

// Equal temperament, A4 = 440 Hz.
double NoteFrequency(char letter, char accidental, int octave) {
    // Indexed by letter, so it starts at A, but the values count from C because octave numbers
    // change at C.
    constexpr std::array<int, 7> kSemitoneFromC = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int semitone =
        kSemitoneFromC[letter - 'A'] + (accidental == '#' ? 1 : 0) - (accidental == 'b' ? 1 : 0);
    // C4 gives 60 and A4 gives 69, the reference below. An accidental may cross the octave: Cb4
    // gives 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
}  // namespace

SoundManifest SoundManifest::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot open the sound manifest");
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
    return Parse(document, file.string());
}

SoundManifest SoundManifest::Parse(const nlohmann::json& document, const std::string& fileName) {
    SoundManifest manifest(fileName);
    // The order matters: indexing a const object needs the key to exist, so contains comes before
    // the lookup.
    if (!document.is_object() || !document.contains("sounds") || !document["sounds"].is_array()) {
        manifest.Fail("expected an object with a \"sounds\" array");
    }
    if (document.size() != 1) {
        manifest.Fail("only the key \"sounds\" is allowed at the top level");
    }
    const nlohmann::json& sounds = document["sounds"];
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        manifest.AddEntry(sounds[i], i);
    }
    return manifest;
}

void SoundManifest::AddEntry(const nlohmann::json& entry, std::size_t index) {
    // Set before any check, so even an entry without a usable path is named by its index. The path
    // is appended once it is known, as in sounds[2] "ui/click.wav".
    context_ = "sounds[" + std::to_string(index) + "]";
    if (!entry.is_object())
        Fail("expected an object");
    if (!entry.contains("path") || !entry["path"].is_string())
        Fail("needs a \"path\" string");
    std::string path = entry["path"];
    context_ += ' ';
    context_ += Quoted(path);
    for (const auto& [key, value] : entry.items()) {
        if (!kEntryKeys.contains(key))
            Fail("unknown key " + Quoted(key));
    }
    // Only the type is checked; the text does not go into the recipe.
    if (entry.contains("note") && !entry["note"].is_string())
        Fail("\"note\" must be text");
    if (!IsSafeRelativePath(path))
        Fail("the path must be relative, without \"..\"");
    SoundRecipe recipe = ReadRecipe(entry);
    // back() needs a non-empty path, which the path check above has ensured.
    bool isSet = path.back() == '/';
    if (!isSet) {
        if (entry.contains("variants"))
            Fail("\"variants\" is only for sets (paths ending in /)");
        std::string extension = std::filesystem::path(path).extension().string();
        // The comparison is case-sensitive, so ".WAV" is refused.
        if (std::find(kExtensions.begin(), kExtensions.end(), extension) == kExtensions.end()) {
            Fail("the path must end in .wav, .ogg, .mp3 or / (a set)");
        }
        AddFile(path, recipe);
        return;
    }
    int variants = 3;
    if (entry.contains("variants")) {
        const nlohmann::json& value = entry["variants"];
        // The type test comes first so that get<int> is not tried on text. A value written as 3.0
        // is a float in JSON terms and is refused too.
        if (!value.is_number_integer() || value.get<int>() < 2 || value.get<int>() > kMaxVariants) {
            Fail("\"variants\" must be a whole number from 2 to " + std::to_string(kMaxVariants));
        }
        variants = value.get<int>();
    }
    AddSet(path, recipe, variants);
}

SoundRecipe SoundManifest::ReadRecipe(const nlohmann::json& entry) const {
    SoundRecipe recipe;
    if (entry.contains("wave")) {
        static const std::vector<std::pair<std::string, Waveform>> kWaves = {
            {"sine", Waveform::Sine},
            {"square", Waveform::Square},
            {"triangle", Waveform::Triangle},
            {"saw", Waveform::Saw}};
        const nlohmann::json& wave = entry["wave"];
        auto found = std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& known) {
            // A value that is not a string matches nothing and so gets the same message as an
            // unknown name.
            return wave.is_string() && wave.get<std::string>() == known.first;
        });
        if (found == kWaves.end())
            Fail("\"wave\" must be sine, square, triangle or saw");
        recipe.wave = found->second;
    }
    if (entry.contains("notes")) {
        // An entry is either a melody or a single tone. Keys of the other kind are refused in both
        // branches, since they would have no effect.
        for (const char* toneOnly : {"frequency", "sweepTo", "duration"}) {
            if (entry.contains(toneOnly)) {
                Fail(Quoted(toneOnly) + " does not go with \"notes\" (a melody)");
            }
        }
        recipe.noteFrequencies = ReadNotes(entry["notes"]);
        if (!entry.contains("noteLength"))
            Fail("a melody needs \"noteLength\"");
        // The fallback of 0 cannot be used, because the key was just required; the same holds for
        // frequency and duration below.
        recipe.noteLength = ReadNumber(entry, "noteLength", 0.0, 0.01, kMaxSeconds);
    } else {
        if (entry.contains("noteLength"))
            Fail("\"noteLength\" goes only with \"notes\"");
        if (!entry.contains("frequency"))
            Fail("needs \"frequency\" (or \"notes\")");
        if (!entry.contains("duration"))
            Fail("needs \"duration\" (or \"notes\")");
        recipe.frequency = ReadNumber(entry, "frequency", 0.0, 1.0, 20000.0);
        // Falls back to the frequency read just above, so without "sweepTo" the start and end
        // pitch are equal.
        recipe.sweepTo = ReadNumber(entry, "sweepTo", recipe.frequency, 1.0, 20000.0);
        recipe.duration = ReadNumber(entry, "duration", 0.0, 0.01, kMaxSeconds);
    }
    // These fall back to the recipe's own initial values, so the defaults live in SoundRecipe.
    recipe.noise = ReadNumber(entry, "noise", recipe.noise, 0.0, 1.0);
    recipe.attack = ReadNumber(entry, "attack", recipe.attack, 0.0, kMaxSeconds);
    recipe.release = ReadNumber(entry, "release", recipe.release, 0.0, kMaxSeconds);
    recipe.volume = ReadNumber(entry, "volume", recipe.volume, 0.01, 1.0);
    return recipe;
}

std::vector<double> SoundManifest::ReadNotes(const nlohmann::json& notes) const {
    static const std::regex kNote("([A-G])([#b]?)([0-8])");
    if (!notes.is_array() || notes.empty()) {
        Fail("\"notes\" must be a non-empty array of note names such as \"C4\", \"F#3\" or \"-\"");
    }
    std::vector<double> frequencies;
    for (const nlohmann::json& note : notes) {
        // Other JSON types are dumped to text that cannot match a note, so a 5 is reported as bad
        // note "5".
        std::string name = note.is_string() ? note.get<std::string>() : note.dump();
        std::smatch match;
        if (name == "-") {
            // Stored as 0, which stays 0 when AddSet multiplies the notes by a pitch.
            frequencies.push_back(0.0);
        } else if (std::regex_match(name, match, kNote)) {
            // The group is empty for a natural note; the space matches neither accidental in
            // NoteFrequency.
            char accidental = match[2].length() > 0 ? match[2].str()[0] : ' ';
            frequencies.push_back(
                NoteFrequency(match[1].str()[0], accidental, match[3].str()[0] - '0'));
        } else {
            Fail("bad note " + Quoted(name) +
                 " (expected a name such as \"C4\", \"F#3\", \"Bb2\" or \"-\")");
        }
    }
    return frequencies;
}

double SoundManifest::ReadNumber(const nlohmann::json& entry, const char* key, double fallback,
                                 double min, double max) const {
    if (!entry.contains(key))
        return fallback;
    const nlohmann::json& value = entry[key];
    // Both limits are allowed values.
    if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
        // Dumping through JSON prints 0.01 as it is, where std::to_string would print 0.010000.
        Fail(Quoted(key) + " must be a number from " + nlohmann::json(min).dump() + " to " +
             nlohmann::json(max).dump());
    }
    return value.get<double>();
}

void SoundManifest::AddSet(const std::string& folder, const SoundRecipe& recipe, int variants) {
    // parent_path drops the trailing slash: "ui/click/" yields "click", and the files become
    // "ui/click/click1.ogg", "ui/click/click2.ogg" and so on.
    std::string name = std::filesystem::path(folder).parent_path().filename().string();
    // Centres the pitches on the recipe: three variants get 0.94, 1 and 1.06, and four get 0.91,
    // 0.97, 1.03 and 1.09.
    double middle = (variants - 1) / 2.0;
    for (int k = 0; k < variants; ++k) {
        double pitch = 1.0 + kSetPitchStep * (k - middle);
        SoundRecipe variant = recipe;
        // Start, end and notes are scaled by the same factor, so the sweep and the intervals keep
        // their ratios.
        variant.frequency *= pitch;
        variant.sweepTo *= pitch;
        for (double& note : variant.noteFrequencies)
            note *= pitch;
        AddFile(folder + name + std::to_string(k + 1) + ".ogg", variant);
    }
}

void SoundManifest::AddFile(std::string path, SoundRecipe recipe) {
    // Also catches a single file that has the same path as a generated member of a set. The set
    // keeps its own copy, so path can still be moved below.
    if (!paths_.insert(path).second)
        Fail(Quoted(path) + " is listed twice");
    files_.push_back({std::move(path), std::move(recipe)});
}

void SoundManifest::Fail(const std::string& message) const {
    // The context is empty until the first entry, so errors about the whole document carry only
    // the file name. Callers rely on the throw: ReadRecipe dereferences its search result straight
    // after the check.
    std::string where = context_.empty() ? "" : context_ + ": ";
    throw std::runtime_error(fileName_ + ": " + where + message);
}

}  // namespace soundgen
