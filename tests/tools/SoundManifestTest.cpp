/*
 * Checks how SoundManifest turns a JSON list of sounds into files with recipes, and how it words
 * its errors. Most tests hand parsed JSON straight to Parse with the name "sounds.json", which
 * serves only to label messages; the last one goes through Load and real paths. Rejected manifests
 * are run from a table through ErrorOf. Accepted ones are read back through Files, covering tones,
 * notes and sets of variants.
 */
#include "tools/soundgen/SoundManifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

using ::testing::HasSubstr;

// Returns the message Parse throws, or an empty string when the manifest is accepted, which then
// matches none of the expected texts. Malformed JSON in a case is not mistaken for a manifest
// error, because the JSON library's exception is not a std::runtime_error and passes through.
std::string ErrorOf(const std::string& text) {
    try {
        SoundManifest::Parse(nlohmann::json::parse(text), "sounds.json");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

struct BadManifest {
    std::string text;
    std::string message;
};

TEST(SoundManifestTest, RejectsBadManifestsNamingFileAndEntry) {
    // A valid entry, used to push a broken one to index 1 and, listed twice, to cause the
    // duplicate path.
    const std::string ok = R"({"path": "A/ok.ogg", "frequency": 440, "duration": 0.1})";
    // The entry with "frequncy" also lacks "frequency", yet the unknown key must be the one
    // reported, so a misspelling is named directly. "A/../../b.ogg" is refused like an absolute
    // path: the first ".." cancels A and the second climbs above the starting folder. A path
    // ending in a slash is a set, the only kind that may have "variants".
    const std::vector<BadManifest> cases = {
        {R"([])", "sounds.json: expected an object with a \"sounds\" array"},
        {R"({"sounds": [], "extra": 1})", "only the key \"sounds\""},
        {R"({"sounds": [7]})", "sounds[0]: expected an object"},
        {R"({"sounds": [{"frequency": 440}]})", "sounds[0]: needs a \"path\" string"},
        {R"({"sounds": [)" + ok + R"(, {"path": "A/b.ogg", "frequncy": 1, "duration": 1}]})",
         "sounds.json: sounds[1] \"A/b.ogg\": unknown key \"frequncy\""},
        {R"({"sounds": [{"path": "A/b.flac", "frequency": 1, "duration": 1}]})",
         "must end in .wav, .ogg, .mp3 or /"},
        {R"({"sounds": [{"path": "/abs/b.ogg", "frequency": 1, "duration": 1}]})",
         "must be relative"},
        {R"({"sounds": [{"path": "A/../../b.ogg", "frequency": 1, "duration": 1}]})",
         "must be relative"},
        {R"({"sounds": [{"path": "A/b.ogg", "duration": 1}]})", "needs \"frequency\""},
        {R"({"sounds": [{"path": "A/b.ogg", "frequency": 440}]})", "needs \"duration\""},
        {R"({"sounds": [{"path": "A/b.ogg", "frequency": 440, "duration": -1}]})",
         "\"duration\" must be a number from"},
        {R"({"sounds": [{"path": "A/b.ogg", "frequency": "high", "duration": 1}]})",
         "\"frequency\" must be a number"},
        {R"({"sounds": [{"path": "A/b.ogg", "frequency": 440, "duration": 1, "noise": 2}]})",
         "\"noise\" must be a number from 0"},
        {R"({"sounds": [{"path": "A/b.ogg", "wave": "pulse", "frequency": 1, "duration": 1}]})",
         "\"wave\" must be sine, square, triangle or saw"},
        {R"({"sounds": [{"path": "A/b.ogg", "notes": ["C4"], "noteLength": 0.1, "duration": 1}]})",
         "\"duration\" does not go with \"notes\""},
        {R"({"sounds": [{"path": "A/b.ogg", "notes": ["C4"]}]})", "needs \"noteLength\""},
        {R"({"sounds": [{"path": "A/b.ogg", "notes": ["C4", "H2"], "noteLength": 0.1}]})",
         "bad note \"H2\""},
        {R"({"sounds": [{"path": "A/b.ogg", "notes": [], "noteLength": 0.1}]})",
         "\"notes\" must be a non-empty array"},
        {R"({"sounds": [{"path": "A/b.ogg", "variants": 2, "frequency": 1, "duration": 1}]})",
         "\"variants\" is only for sets"},
        {R"({"sounds": [{"path": "A/Set/", "variants": 1, "frequency": 1, "duration": 1}]})",
         "\"variants\" must be a whole number from 2"},
        {R"({"sounds": [)" + ok + "," + ok + "]}", "\"A/ok.ogg\" is listed twice"},
    };
    for (const BadManifest& bad : cases) {
        EXPECT_THAT(ErrorOf(bad.text), HasSubstr(bad.message)) << bad.text;
    }
}

TEST(SoundManifestTest, ToneTakesDefaultsAndSweepFallsBackToFrequency) {
    SoundManifest manifest = SoundManifest::Parse(
        nlohmann::json::parse(
            R"({"sounds": [{"path": "A/t.wav", "wave": "saw", "frequency": 300, "duration": 0.25}]})"),
        "sounds.json");
    // Stops the test here if the list is empty, since indexing an empty vector is undefined.
    ASSERT_EQ(manifest.Files().size(), 1u);
    const SoundFile& file = manifest.Files()[0];
    EXPECT_EQ(file.path, "A/t.wav");
    EXPECT_EQ(file.recipe.wave, Waveform::Saw);
    EXPECT_DOUBLE_EQ(file.recipe.frequency, 300.0);
    // No "sweepTo" was given, so it equals the frequency and the pitch stays level.
    EXPECT_DOUBLE_EQ(file.recipe.sweepTo, 300.0);
    EXPECT_DOUBLE_EQ(file.recipe.duration, 0.25);
    // An entry given by frequency has no notes.
    EXPECT_TRUE(file.recipe.noteFrequencies.empty());
}

// Each semitone multiplies the frequency by the twelfth root of 2, counted from A4 at 440. C4 is 9
// semitones lower, 440 * 2^(-9/12) = 261.63, and Bb2 is 23 lower, 116.54. A dash is a rest and
// gives 0. The values rounded to two decimals are compared with a tolerance, the others as exact
// doubles.
TEST(SoundManifestTest, NoteNamesBecomeEqualTemperedFrequencies) {
    SoundManifest manifest = SoundManifest::Parse(
        nlohmann::json::parse(
            R"({"sounds": [{"path": "A/m.ogg", "notes": ["A4", "C4", "-", "F#3", "Bb2", "A5"],
                            "noteLength": 0.2}]})"),
        "sounds.json");
    const std::vector<double>& notes = manifest.Files()[0].recipe.noteFrequencies;
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_DOUBLE_EQ(notes[0], 440.0);
    EXPECT_NEAR(notes[1], 261.63, 0.01);
    EXPECT_DOUBLE_EQ(notes[2], 0.0);
    EXPECT_NEAR(notes[3], 185.00, 0.01);
    EXPECT_NEAR(notes[4], 116.54, 0.01);
    EXPECT_DOUBLE_EQ(notes[5], 880.0);
    EXPECT_DOUBLE_EQ(manifest.Files()[0].recipe.noteLength, 0.2);
}

TEST(SoundManifestTest, SetBecomesNumberedVariantsRisingInPitch) {
    SoundManifest manifest = SoundManifest::Parse(nlohmann::json::parse(R"({"sounds": [
            {"path": "Audio/Fire/Fire/", "frequency": 500, "sweepTo": 250, "duration": 0.1},
            {"path": "Audio/Hmm/", "variants": 2, "notes": ["A4"], "noteLength": 0.1}]})"),
                                                  "sounds.json");
    const std::vector<SoundFile>& files = manifest.Files();
    // Three files from the first set, which names no count and so gets the default, and two from
    // the second. They keep the manifest's order, and each is named after the last folder plus a
    // number from 1.
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].path, "Audio/Fire/Fire/Fire1.ogg");
    EXPECT_EQ(files[1].path, "Audio/Fire/Fire/Fire2.ogg");
    EXPECT_EQ(files[2].path, "Audio/Fire/Fire/Fire3.ogg");
    EXPECT_LT(files[0].recipe.frequency, files[1].recipe.frequency);
    // The middle of three variants keeps the written pitch, with one lower and one higher.
    EXPECT_DOUBLE_EQ(files[1].recipe.frequency, 500.0);
    EXPECT_LT(files[1].recipe.frequency, files[2].recipe.frequency);
    // The sweep is scaled together with the frequency, so 250 / 500 = 0.5 holds in each variant.
    EXPECT_DOUBLE_EQ(files[2].recipe.sweepTo / files[2].recipe.frequency, 0.5);
    EXPECT_EQ(files[3].path, "Audio/Hmm/Hmm1.ogg");
    EXPECT_EQ(files[4].path, "Audio/Hmm/Hmm2.ogg");
    // Sets built from notes are shifted too, through the note frequencies.
    EXPECT_LT(files[3].recipe.noteFrequencies[0], files[4].recipe.noteFrequencies[0]);
}

TEST(SoundManifestTest, LoadReportsMissingFileAndBrokenJson) {
    std::filesystem::path missing = testing::TempDir() + "no-such-sounds.json";
    EXPECT_THAT([&] { SoundManifest::Load(missing); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr(missing.string() + ": cannot open the sound manifest")));

    std::filesystem::path broken = testing::TempDir() + "broken-sounds.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it. The text stops inside the array, so it cannot parse.
    std::ofstream(broken) << R"({"sounds": [)";
    // The JSON library's parse error has to arrive as a std::runtime_error that names the file;
    // any other exception type fails this matcher.
    EXPECT_THAT([&] { SoundManifest::Load(broken); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr(broken.string() + ": not valid JSON")));
}

}  // namespace
}  // namespace soundgen
