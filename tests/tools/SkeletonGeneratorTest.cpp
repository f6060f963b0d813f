/*
 * Checks that SkeletonGenerator turns short shape descriptions into skeleton JSON that
 * SkeletonLoader accepts, and that it refuses bad ones with a message that locates the problem.
 * The tests wrap a part in a minimal skeleton through WithPart, pass it to Generate and look at
 * what comes out under skin Normal, slot Body. Two tables drive the parameterized suites, one of
 * shapes that must load and one of parts that must be refused. The remaining tests use small
 * inputs whose outlines, copies, attachments and colours can be worked out by hand.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "skeleton/SkeletonLoader.h"
#include "tools/skeletongen/SkeletonGenerator.h"

namespace {

using nlohmann::json;

// A one-slot skeleton whose only part is `part`.
json WithPart(const json& part) {
    json description;
    // The nested braces build an array holding one object, [{"name": "Root"}]. The slot entry
    // below is a pair, the slot's name and then its bone, so "Root" has to match in both places.
    description["bones"] = json::array({{{"name", "Root"}}});
    description["slots"] = json::array({json::array({"Body", "Root"})});
    // The part may be one shape object or an array of shapes; either way the result is a single
    // mesh.
    description["skins"]["Normal"]["Body"] = part;
    return description;
}

// Generates the skeleton and returns a copy of its one mesh. The first "Body" is the slot and the
// second the attachment, which takes the slot's name when the skin key gives no other.
json Mesh(const json& part) {
    return SkeletonGenerator::Generate(WithPart(part))["skins"]["Normal"]["Body"]["Body"];
}

// Both pointers refer to string literals, so copies of a case stay valid for the whole run. part
// is JSON text, parsed inside the test.
struct ShapeCase {
    const char* name;
    const char* part;
};

class SkeletonGeneratorShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(SkeletonGeneratorShapeTest, BecomesAMeshTheRuntimeLoads) {
    const json description = WithPart(json::parse(GetParam().part));
    // The result goes through text, so the loader sees what it would read from a written file.
    const std::string file = SkeletonGenerator::Generate(description).dump();
    const skeleton::SkeletonLoadResult loaded = skeleton::SkeletonLoader::LoadText(file, "gen.json");
    // An ASSERT, so that a skeleton the loader rejects ends the test with the loader's own message
    // before the mesh is examined.
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    const json mesh = json::parse(file)["skins"]["Normal"]["Body"]["Body"];
    EXPECT_EQ(mesh["type"], "mesh");
    EXPECT_GE(mesh["triangles"].size(), 3u);
}

// Each row needs only to load and give triangles; how the picture looks is not checked. The
// polygon is concave because [10, 5] cuts a notch between [20, 20] and [0, 20]. Face,
// RepeatAndScatter and SoftShapes pass arrays, and the repeat of [3, 2] with the scatter of 5 puts
// several copies into one mesh.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, SkeletonGeneratorShapeTest,
    testing::Values(
        ShapeCase{"Ellipse", R"({"shape": "ellipse", "size": [20, 10], "color": "#80c040"})"},
        ShapeCase{"RoundedRect", R"({"shape": "rect", "size": [20, 30], "radius": 6,
                                     "color": "#80c040", "gradient": "#204010"})"},
        ShapeCase{"ConcavePolygon", R"({"shape": "polygon", "color": "#806040",
                                        "points": [[0, 0], [20, 0], [20, 20], [10, 5], [0, 20]]})"},
        ShapeCase{"Leaf", R"({"shape": "leaf", "from": [0, 0], "to": [30, -10], "width": 12,
                              "color": "#50a030", "vein": "#306020"})"},
        ShapeCase{"Petals", R"({"shape": "petals", "count": 8, "inner": 10, "length": 14,
                                "width": 8, "color": "#f0d020"})"},
        ShapeCase{"Stem", R"({"shape": "stem", "points": [[0, 0], [4, -20], [0, -40]], "width": 6,
                              "color": "#407020"})"},
        ShapeCase{"Rays", R"({"shape": "rays", "count": 12, "inner": 14, "outer": 24, "width": 6,
                              "color": "#ffd040", "outline": false})"},
        ShapeCase{"Face", R"([{"shape": "eye", "at": [-6, 0], "size": [8, 10], "look": [1, 0]},
                              {"shape": "mouth", "at": [0, 8], "size": [10, 6]},
                              {"shape": "mouth", "at": [0, 14], "size": [10, 2]}])"},
        ShapeCase{"RepeatAndScatter", R"([{"shape": "repeat", "count": [3, 2], "step": [10, 10], "shapes": [
                                            {"shape": "rect", "size": [4, 4], "color": "#ffffff"}]},
                                          {"shape": "scatter", "count": 5, "area": [0, 0, 50, 50], "seed": 4,
                                           "shapes": [{"shape": "ellipse", "size": [3, 3], "color": "#000000"}]}])"},
        ShapeCase{"SoftShapes", R"([{"shape": "shadow", "size": [40, 10]},
                                    {"shape": "highlight", "at": [4, -4], "size": [8, 6]}])"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(SkeletonGeneratorTest, AShapeHasADarkOutlineUnlessToldOtherwise) {
    const json outlined = Mesh(json::parse(R"({"shape": "rect", "size": [10, 10], "color": "#ffffff"})"));
    const json bare = Mesh(json::parse(
        R"({"shape": "rect", "size": [10, 10], "color": "#ffffff", "outline": false})"));
    EXPECT_GT(outlined["triangles"].size(), bare["triangles"].size());
    // The set keeps one of each colour, so the check does not depend on how many vertices the
    // generator makes or on their order.
    const std::set<std::string> colours(outlined["colors"].begin(), outlined["colors"].end());
    // The white fill gains an opaque alpha, and the outline is the fill darkened to about 35
    // percent: 0x59 is 89 out of 255.
    EXPECT_EQ(colours, (std::set<std::string>{"#ffffffff", "#595959ff"}));
}

TEST(SkeletonGeneratorTest, ARepeatPlacesItsCopiesAStepApartAndAScatterIsTheSameEveryTime) {
    const json repeat = Mesh(json::parse(R"({"shape": "repeat", "count": [2, 1], "step": [30, 0],
        "shapes": [{"shape": "rect", "size": [2, 2], "color": "#ffffff", "outline": false}]})"));
    // Two copies of a rectangle with four corners make 8 vertices; an outline would add more, so
    // it is off. Vertex 4 is therefore the first corner of the second copy, 30 to the right of
    // vertex 0. The ASSERT keeps the indexing below within the array.
    ASSERT_EQ(repeat["vertices"].size(), 8u);
    EXPECT_EQ(repeat["vertices"][4][0].get<double>() - repeat["vertices"][0][0].get<double>(), 30.0);
    const char* scatter = R"({"shape": "scatter", "count": 4, "area": [0, 0, 100, 100], "seed": 9,
        "shapes": [{"shape": "rect", "size": [2, 2], "color": "#ffffff", "outline": false}]})";
    const json once = Mesh(json::parse(scatter));
    // With the same seed two separate calls must agree exactly, so the placement may not depend on
    // anything carried over from an earlier call.
    EXPECT_EQ(once, Mesh(json::parse(scatter)));
    // The area limits where a copy is placed, not its edges. A rectangle 2 wide reaches 1 beyond
    // its centre, so corners may lie between -1 and 101.
    for (const json& corner : once["vertices"]) {
        EXPECT_GE(corner[0].get<double>(), -1.0);
        EXPECT_LE(corner[1].get<double>(), 101.0);
    }
}

TEST(SkeletonGeneratorTest, ASlotMayHaveMoreAttachmentsThatAClipShowsInTurn) {
    json description = WithPart(json::parse(R"({"shape": "rect", "size": [4, 2], "color": "#400000"})"));
    // The part of the key after the slash names the attachment, so this becomes "Open" within slot
    // Body, next to the default "Body".
    description["skins"]["Normal"]["Body/Open"] =
        json::parse(R"({"shape": "ellipse", "size": [6, 6], "color": "#400000"})");
    description["clips"]["Eat"] =
        json::parse(R"({"duration": 1.0, "attachment": {"Body": ["Open", "Body"]}})");
    const json file = SkeletonGenerator::Generate(description);
    EXPECT_TRUE(file["skins"]["Normal"]["Body"].contains("Open"));
    // The names share the clip's duration evenly: 1.0 over two names is 0.5 each, so Open shows
    // from 0.0 and Body from 0.5.
    EXPECT_EQ(file["animations"]["Eat"]["slots"]["Body"]["attachment"],
              json::parse(R"([{"time": 0.0, "name": "Open"}, {"time": 0.5, "name": "Body"}])"));
    EXPECT_TRUE(skeleton::SkeletonLoader::LoadText(file.dump(), "gen.json").Ok());
}

TEST(SkeletonGeneratorTest, AGradientColoursTheCornersBetweenItsEnds) {
    const json mesh = Mesh(json::parse(R"({"shape": "rect", "size": [10, 10], "color": "#000000",
                                           "gradient": "#ffffff", "outline": false})"));
    const std::set<std::string> colours(mesh["colors"].begin(), mesh["colors"].end());
    // A plain rectangle has vertices only at its corners, which lie at the two ends of the
    // gradient, so no blended colour appears. The outline is off because its colour would join the
    // set.
    EXPECT_EQ(colours, (std::set<std::string>{"#000000ff", "#ffffffff"}));
    const json radial = Mesh(json::parse(R"({"shape": "ellipse", "size": [10, 10],
                                             "color": "#ffffff", "rim": "#ff0000", "outline": false})"));
    // For a rim gradient the order of vertices matters: the first lies on the edge and takes the
    // rim colour, and the centre comes last.
    EXPECT_EQ(radial["colors"].back(), "#ffffffff") << "the centre takes the inner colour";
    EXPECT_EQ(radial["colors"].front(), "#ff0000ff");
}

// fragment is a piece of the expected message, so the rest of the wording can change without
// touching the table.
struct RefusedCase {
    const char* name;
    const char* part;
    const char* fragment;
};

class SkeletonGeneratorRefusalTest : public testing::TestWithParam<RefusedCase> {};

// Only std::runtime_error is caught. The JSON library's own exceptions do not derive from it, so a
// raw type error escaping from Generate fails the test instead of passing as a refusal.
TEST_P(SkeletonGeneratorRefusalTest, NamesThePartAndWhy) {
    try {
        SkeletonGenerator::Generate(WithPart(json::parse(GetParam().part)));
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // Whatever the fault, the message has to say which skin and slot hold the part.
        EXPECT_NE(message.find("skin 'Normal' slot 'Body'"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fragment), std::string::npos) << message;
    }
}

// Apart from the fault under test the parts are kept plain. In SecondShapeBroken the polygon has
// only two points, and it is reported as "shape 1" because shapes in an array are counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Refused, SkeletonGeneratorRefusalTest,
    testing::Values(
        RefusedCase{"TextLabel",
                    R"({"shape": "rect", "size": [10, 10], "color": "#ffffff", "label": "Head"})",
                    "no text on pictures"},
        RefusedCase{"UnknownShape", R"({"shape": "star", "color": "#ffffff"})", "unknown shape 'star'"},
        RefusedCase{"BadColour", R"({"shape": "rect", "size": [1, 1], "color": "red"})", "colour"},
        RefusedCase{"BothGradients", R"({"shape": "rect", "size": [1, 1], "color": "#ffffff",
                                         "gradient": "#000000", "rim": "#000000"})", "not both"},
        RefusedCase{"SecondShapeBroken", R"([{"shape": "rect", "size": [1, 1], "color": "#ffffff"},
                                             {"shape": "polygon", "points": [[0, 0], [1, 1]],
                                              "color": "#ffffff"}])", "shape 1"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
