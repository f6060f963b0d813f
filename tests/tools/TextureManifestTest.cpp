/*
 * Feeds JSON to the manifest parser and checks both what it refuses, by the message it throws, and
 * what it stores. ParseTextures wraps bare entries in a valid document with a font, so a test
 * spells out only the entries it is about, and ErrorOf turns the exception into text. Top-level
 * mistakes are tested with whole documents, because that wrapper would hide them.
 */
#include "tools/texturegen/TextureManifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace texturegen {
namespace {

using ::testing::HasSubstr;

// The text lands between the array brackets, so several entries can be passed with commas between
// them. Malformed JSON throws the JSON library's own exception, which is not a std::runtime_error
// and so passes through ErrorOf and fails the test.
TextureManifest ParseTextures(const std::string& textures) {
    return TextureManifest::Parse(
        nlohmann::json::parse(R"({"font": "Font.ttf", "textures": [)" + textures + "]}"),
        "textures.json");
}

// An accepted entry gives an empty string. No expected message is empty, so a bad entry that slips
// through fails its row.
std::string ErrorOf(const std::string& textures) {
    try {
        ParseTextures(textures);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// The message is only a fragment to look for, so a row can pin the file and entry prefix or just
// the complaint itself.
struct BadEntry {
    std::string entry;
    std::string message;
};

TEST(TextureManifestTest, RejectsBadEntriesNamingFileAndEntry) {
    // A valid entry that fills index 0, which shows that errors carry the index of the entry at
    // fault. Listed twice, it is also the duplicate path.
    const std::string solid =
        R"({"path": "A/s.png", "kind": "solid", "size": [4, 4], "colors": ["#ffffff"]})";
    // Some limits follow from other fields of the entry. A frame of 4 by 4 allows a border of at
    // most 2, half its side, so 3 is refused. The lawn reaches 10 + 10 * 10 = 110 pixels across a
    // width of 100.
    const std::vector<BadEntry> cases = {
        {R"(5)", "textures.json: textures[0]: expected an object"},
        {R"({"kind": "solid"})", "textures[0]: needs \"path\""},
        {solid + R"(, {"path": "A/b.jpg", "kind": "solid", "size": [4, 4], "colors": ["#ffffff"]})",
         "textures.json: textures[1] \"A/b.jpg\": the path must be relative, without \"..\", and "
         "end in .png"},
        {R"({"path": "../b.png", "kind": "solid", "size": [4, 4], "colors": ["#ffffff"]})",
         "must be relative"},
        {R"({"path": "A/b.png", "kind": "gradient", "size": [4, 4]})", "unknown kind \"gradient\""},
        {R"({"path": "A/b.png", "kind": "solid", "colors": ["#ffffff"]})", "needs \"size\""},
        {R"({"path": "A/b.png", "kind": "solid", "size": [4], "colors": ["#ffffff"]})",
         "\"size\" must be two whole numbers"},
        {R"({"path": "A/b.png", "kind": "solid", "size": [0, 4], "colors": ["#ffffff"]})",
         "\"size\" must be two whole numbers [x, y] from 1"},
        {R"({"path": "A/b.png", "kind": "solid", "size": [4, 4], "colors": ["#ffffff", "#000000"]})",
         "\"colors\" must be an array of 1 colours"},
        {R"({"path": "A/b.png", "kind": "solid", "size": [4, 4], "colors": ["white"]})",
         "bad colour \"white\""},
        {R"({"path": "A/b.png", "kind": "solid", "size": [4, 4], "colors": ["#ffffff"], "cell": [1, 1]})",
         "key \"cell\" is not used by kind \"solid\""},
        {R"({"path": "A/b.png", "kind": "frame", "size": [4, 4], "colors": ["#ffffff", "#000000"], "border": 3})",
         "\"border\" must be a whole number from 1 to 2"},
        {R"({"path": "A/b.png", "kind": "checker", "size": [4, 4], "colors": ["#ffffff", "#000000"]})",
         "needs \"cell\""},
        {R"({"path": "A/b.png", "kind": "lawn", "size": [100, 100], "origin": [10, 0], "cell": [10, 10], "grid": [10, 1], "colors": ["#000000", "#111111", "#222222"]})",
         "the lawn (origin + cell x grid) does not fit"},
        {R"({"path": "A/b.png", "kind": "text", "size": [40, 20], "label": "Hi", "colors": ["#ffffff"]})",
         "needs \"fontSize\""},
        {R"({"path": "A/b.png", "kind": "text", "size": [40, 20], "label": "", "fontSize": 12, "colors": ["#ffffff"]})",
         "\"label\" must not be empty"},
        {solid + "," + solid, "textures[1] \"A/s.png\": the path is listed twice"},
    };
    for (const BadEntry& bad : cases) {
        // The entry is printed on failure because all the rows share this one line.
        EXPECT_THAT(ErrorOf(bad.entry), HasSubstr(bad.message)) << bad.entry;
    }
}

TEST(TextureManifestTest, TopLevelNeedsFontAndTextures) {
    // In turn: not an object, no font, no textures, and an unknown key. All four share one
    // message, so a new top-level key has to be taught to the parser before a manifest can use it.
    for (const char* document : {R"([])", R"({"textures": []})", R"({"font": "F.ttf"})",
                                 R"({"font": "F.ttf", "textures": [], "more": 1})"}) {
        EXPECT_THAT(
            [&] { TextureManifest::Parse(nlohmann::json::parse(document), "t.json"); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                "t.json: expected an object with a \"font\" path and a \"textures\" array")))
            << document;
    }
}

TEST(TextureManifestTest, ReadsTheFieldsOfEachKind) {
    // The note in the first entry must be accepted without effect, unlike the stray cell key that
    // a solid entry is refused for.
    TextureManifest manifest = ParseTextures(R"(
        {"path": "A/lawn.png", "kind": "lawn", "size": [1400, 600], "origin": [256, 80],
         "cell": [80, 95], "grid": [9, 5], "colors": ["#000000", "#ff0000", "#00ff00"],
         "note": "documentation only"},
        {"path": "A/title.png", "kind": "text", "size": [300, 60], "label": "Title",
         "fontSize": 40, "colors": ["#ffffff", "#000000"]},
        {"path": "A/button.png", "kind": "button", "size": [100, 30],
         "colors": ["#111111", "#222222", "#333333", "#444444"]})");
    EXPECT_EQ(manifest.Font(), "Font.ttf");
    const std::vector<TextureEntry>& textures = manifest.Textures();
    // Stops the test on a wrong count, since the lines below index the entries in the order they
    // were written.
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[0].kind, TextureKind::Lawn);
    EXPECT_EQ(textures[0].size, engine::Vector2i(1400, 600));
    EXPECT_EQ(textures[0].origin, engine::Vector2i(256, 80));
    EXPECT_EQ(textures[0].cell, engine::Vector2i(80, 95));
    EXPECT_EQ(textures[0].grid, engine::Vector2i(9, 5));
    // Colour channels are stored as fractions, so ff becomes 1.0.
    EXPECT_EQ(textures[0].colors[1], engine::Color(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(textures[1].kind, TextureKind::Text);
    EXPECT_EQ(textures[1].label, "Title");
    EXPECT_EQ(textures[1].fontSize, 40);
    // The title gives no border but has a second colour, for the outline, and that brings the
    // default of 2.
    EXPECT_EQ(textures[1].border, 2);  // default outline with an outline colour
    EXPECT_EQ(textures[2].kind, TextureKind::Button);
    // The button gives no border either; its default is 3.
    EXPECT_EQ(textures[2].border, 3);
    EXPECT_EQ(textures[2].colors.size(), 4u);
}

}  // namespace
}  // namespace texturegen
