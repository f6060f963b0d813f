/*
 * Checks how JSON text is parsed, with a one-line message on failure, and how a value is quoted in
 * short form. A table of broken texts pins the exact messages, and single tests cover good text
 * and excerpts. Parse reports failure through an empty result and puts the reason into the
 * caller's string, which stays empty on success.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/JsonText.h"

namespace engine {
namespace {

struct BrokenText {
    const char* name;
    const char* text;
    const char* error;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const BrokenText& c, std::ostream* out) {
    *out << c.name;
}

class JsonTextBrokenTest : public testing::TestWithParam<BrokenText> {};

TEST_P(JsonTextBrokenTest, SaysLineAndColumnInOneLine) {
    std::string error;
    EXPECT_FALSE(JsonText::Parse(GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextBrokenTest,
    testing::Values(BrokenText{"Empty", "", "not valid JSON at line 1, column 1"},
                    BrokenText{"StrayCharacterOnLineThree", "{\n  \"a\": 1,\n  ]\n}",
                               "not valid JSON at line 3, column 3"},
                    BrokenText{"CutShortAtTheEnd", "[1,\n 2", "not valid JSON at line 2, column 3"},
                    BrokenText{"TrailingComma", "{\"a\": 1,}",
                               "not valid JSON at line 1, column 9"},
                    BrokenText{"NumberBeyondDouble", "{\"a\": 1e999}",
                               "not valid JSON: a number beyond the range of a double"},
                    BrokenText{"NegativeNumberBeyondDouble", "[-1e400]",
                               "not valid JSON: a number beyond the range of a double"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextTest, GoodTextParses) {
    std::string error;
    const std::optional<nlohmann::json> value = JsonText::Parse("{\"a\": [1, 2]}", error);
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["a"][1], 2);
    EXPECT_EQ(error, "");
}

TEST(JsonTextTest, ExcerptQuotesAShortFlatPart) {
    // The long string is cut after 40 characters, the opening quote and 39 letters, and "..."
    // takes the place of the rest.
    const struct {
        nlohmann::json value;
        std::string excerpt;
    } cases[] = {
        {7, "7"},
        {"Hyperspace", "\"Hyperspace\""},
        {std::string(100, 'k'), "\"" + std::string(39, 'k') + "..."},
        {nlohmann::json::parse(R"({"a": [1]})"), "an object"},
        {nlohmann::json::array({1, 2}), "an array"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonText::Excerpt(c.value), c.excerpt);
}

TEST(JsonTextTest, ExcerptOfADeepValueOnlyNamesIt) {
    // 100000 nested arrays: writing out such a value level by level could exhaust the stack, so
    // the excerpt must not descend into it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    const std::optional<nlohmann::json> nested = JsonText::Parse(deep, error);
    ASSERT_TRUE(nested) << error;
    EXPECT_EQ(JsonText::Excerpt(*nested), "an array");
}

}  // namespace
}  // namespace engine
