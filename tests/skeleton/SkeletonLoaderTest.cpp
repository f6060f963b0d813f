/*
 * Feeds JSON to SkeletonLoader and checks both outcomes: an error text that names the file and the
 * item at fault, or data that can be read and drawn. Each error case holds one broken document and
 * the pieces its message must contain. The other tests cover a missing file, a texture callback
 * that yields nothing, the parts of the shared test skeleton, and a mesh drawn through Skeleton
 * into a RecordingCanvas.
 */
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "TestSkeletonData.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonLoader.h"

namespace {

using skeleton::SkeletonLoader;

// One document with a single mistake in it. A second mistake would make the result depend on which
// one the loader meets first. The name also becomes the generated test's name, so it must be
// unique and a valid identifier.
struct LoaderErrorCase {
    const char* name;
    const char* json;
    std::vector<std::string> fragments;  // each must appear in the error
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const LoaderErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class SkeletonLoaderErrorTest : public testing::TestWithParam<LoaderErrorCase> {};

TEST_P(SkeletonLoaderErrorTest, NamesTheFileAndTheItem) {
    skeleton::SkeletonLoadResult result = SkeletonLoader::LoadText(GetParam().json, "bad.json");
    EXPECT_FALSE(result.Ok());
    // A search from the back that may start no later than position 0 can only match at the very
    // beginning, so this is a prefix test: the name given to LoadText must open the message.
    EXPECT_EQ(result.error.rfind("bad.json: ", 0), 0u) << result.error;
    // Pieces are looked for one by one and in no set order, so the words between them may change
    // without breaking a case.
    for (const std::string& fragment : GetParam().fragments) {
        EXPECT_NE(result.error.find(fragment), std::string::npos)
            << "'" << fragment << "' not in: " << result.error;
    }
}

// The smallest valid skeleton the cases build on: arm hangs under root and is listed after it, as
// the loader demands. The macro is a string literal without braces, so it joins with its
// neighbours at compile time and each case supplies "{", commas and "}".
#define BONES R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])"
// Needs BONES in the same document, since it refers to the bone arm. Slot and bone differ only in
// case, so a message about 'Arm' means the slot and one about 'arm' the bone.
#define SLOTS R"("slots": [{"name": "Arm", "bone": "arm"}])"

// The cases go from the whole document through bones, slots and skins down to single keys. The
// malformed text is 11 characters long, so the parser stops at column 12. ParentAfterChild has the
// bone root, but only after its child, and gets the same message as a parent that does not exist.
// Three vertices allow indices 0 to 2, so 3 is out of range. Keys are counted from 0: with times
// 0.5 and 0.2 it is key 1 that is out of order, and a key at 2 lies outside a clip of duration 1.
INSTANTIATE_TEST_SUITE_P(
    Errors, SkeletonLoaderErrorTest,
    testing::Values(
        LoaderErrorCase{"MalformedJson", R"({"bones": [)", {"not valid JSON at line 1, column 12"}},
        LoaderErrorCase{"NumberBeyondDouble", R"({"bones": [{"name": "root", "x": 1e999}]})",
                        {"not valid JSON: a number beyond the range of a double"}},
        LoaderErrorCase{"NotAnObject", "[1, 2]", {"the document", "expected an object"}},
        LoaderErrorCase{"WrongDocumentType", R"({"type": "Level", "bones": []})", {"'Level'"}},
        LoaderErrorCase{"MissingBones", "{}", {"missing 'bones'"}},
        LoaderErrorCase{"BonesNotAnArray", R"({"bones": {}})", {"bones", "expected an array"}},
        LoaderErrorCase{"BoneWithoutName", R"({"bones": [{"x": 1}]})", {"bones[0]", "'name'"}},
        LoaderErrorCase{"BoneNumberOfWrongType",
                        R"({"bones": [{"name": "root", "x": "1"}]})",
                        {"bone 'root'", "x: expected a number"}},
        LoaderErrorCase{"UnknownParent",
                        R"({"bones": [{"name": "arm", "parent": "torso"}]})",
                        {"bone 'arm'", "unknown parent bone 'torso'"}},
        LoaderErrorCase{"ParentAfterChild",
                        R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
                        {"bone 'arm'", "unknown parent bone 'root'"}},
        LoaderErrorCase{"DuplicateBone",
                        R"({"bones": [{"name": "root"}, {"name": "root"}]})",
                        {"bone 'root'", "defined twice"}},
        LoaderErrorCase{"SlotWithoutBone",
                        "{" BONES R"(, "slots": [{"name": "Head"}]})",
                        {"slot 'Head'", "missing 'bone'"}},
        LoaderErrorCase{"SlotWithUnknownBone",
                        "{" BONES R"(, "slots": [{"name": "Head", "bone": "head"}]})",
                        {"slot 'Head'", "unknown bone 'head'"}},
        LoaderErrorCase{"SlotColourMalformed",
                        "{" BONES R"(, "slots": [{"name": "Arm", "bone": "arm", "color": "red"}]})",
                        {"slot 'Arm'", "color"}},
        LoaderErrorCase{"SkinForUnknownSlot",
                        "{" BONES "," SLOTS R"(, "skins": {"S": {"Leg": {}}}})",
                        {"skin 'S'", "unknown slot 'Leg'"}},
        LoaderErrorCase{"AttachmentOfUnknownType",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "spline"}}}}})",
                        {"skin 'S' slot 'Arm' attachment 'A'", "'spline'"}},
        LoaderErrorCase{"MeshColourMissing",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "mesh",
                           "vertices": [[0, 0], [1, 0], [1, 1]], "colors": ["#ffffff"],
                           "triangles": [0, 1, 2]}}}}})",
                        {"attachment 'A'", "one colour per vertex"}},
        LoaderErrorCase{"MeshIndexOutOfRange",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "mesh",
                           "vertices": [[0, 0], [1, 0], [1, 1]],
                           "colors": ["#ffffff", "#ffffff", "#ffffff"],
                           "triangles": [0, 1, 3]}}}}})",
                        {"attachment 'A'", "triangles"}},
        LoaderErrorCase{"MeshTrianglesIncomplete",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "mesh",
                           "vertices": [[0, 0], [1, 0], [1, 1]],
                           "colors": ["#ffffff", "#ffffff", "#ffffff"],
                           "triangles": [0, 1]}}}}})",
                        {"attachment 'A'", "three per triangle"}},
        LoaderErrorCase{"PolygonTooSmall",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "polygon",
                           "vertices": [[0, 0], [1, 0]]}}}}})",
                        {"attachment 'A'", "at least 3 vertices"}},
        LoaderErrorCase{"PolygonVertexNotAPair",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "polygon",
                           "vertices": [[0, 0], [1, 0], [1]]}}}}})",
                        {"attachment 'A'", "[x, y]"}},
        LoaderErrorCase{"RegionWithoutTexture",
                        "{" BONES "," SLOTS
                        R"(, "skins": {"S": {"Arm": {"A": {"type": "region",
                           "region": [0, 0, 1, 1]}}}}})",
                        {"attachment 'A'", "missing 'texture'"}},
        LoaderErrorCase{"AnimationWithoutDuration",
                        "{" BONES R"(, "animations": {"Walk": {}}})",
                        {"animation 'Walk'", "missing 'duration'"}},
        LoaderErrorCase{"AnimationOfZeroDuration",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 0}}})",
                        {"animation 'Walk'", "greater than 0"}},
        LoaderErrorCase{"KeysOnMissingBone",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "bones": {"leg": {"rotate": [{"time": 0, "angle": 1}]}}}}})",
                        {"animation 'Walk'", "missing bone 'leg'"}},
        LoaderErrorCase{"KeysOnMissingSlot",
                        "{" BONES "," SLOTS R"(, "animations": {"Walk": {"duration": 1,
                           "slots": {"Leg": {"color": [{"time": 0, "color": "#fff"}]}}}}})",
                        {"animation 'Walk'", "missing slot 'Leg'"}},
        LoaderErrorCase{"UnknownBoneTimeline",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "bones": {"arm": {"shear": []}}}}})",
                        {"animation 'Walk' bone 'arm'", "'shear'"}},
        LoaderErrorCase{"KeyValueOfWrongType",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "bones": {"arm": {"rotate": [{"time": 0, "angle": "up"}]}}}}})",
                        {"animation 'Walk' bone 'arm' rotate key 0", "angle: expected a number"}},
        LoaderErrorCase{"KeysOutOfOrder",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "bones": {"arm": {"translate": [{"time": 0.5}, {"time": 0.2}]}}}}})",
                        {"translate key 1", "out of order"}},
        LoaderErrorCase{"KeyAfterTheEnd",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "bones": {"arm": {"scale": [{"time": 2}]}}}}})",
                        {"scale key 0", "outside"}},
        LoaderErrorCase{"UnknownCurve",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "bones": {"arm": {"rotate": [{"time": 0, "angle": 0,
                           "curve": "bezier"}]}}}}})",
                        {"rotate key 0", "'bezier'"}},
        LoaderErrorCase{"AttachmentKeyNameOfWrongType",
                        "{" BONES "," SLOTS R"(, "animations": {"Walk": {"duration": 1,
                           "slots": {"Arm": {"attachment": [{"time": 0, "name": 3}]}}}}})",
                        {"slot 'Arm' attachment key 0", "string or null"}},
        LoaderErrorCase{"EventWithoutName",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "events": [{"time": 0.5}]}}})",
                        {"animation 'Walk' event 0", "missing 'name'"}},
        LoaderErrorCase{"EventIntOfWrongType",
                        "{" BONES R"(, "animations": {"Walk": {"duration": 1,
                           "events": [{"time": 0.5, "name": "Fire", "int": 1.5}]}}})",
                        {"event 0", "int: expected an integer"}}),
    [](const testing::TestParamInfo<LoaderErrorCase>& info) { return info.param.name; });

#undef BONES
#undef SLOTS

TEST(SkeletonLoaderTest, MissingFileNamesThePath) {
    // A file that cannot be opened comes back as a failed result, just like bad JSON, with the
    // full path in its error.
    skeleton::SkeletonLoadResult result = SkeletonLoader::LoadFile("/nonexistent/Missing.json");
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("/nonexistent/Missing.json"), std::string::npos);
}

TEST(SkeletonLoaderTest, TextureThatCannotBeLoadedFailsTheRegion) {
    skeleton::SkeletonLoadResult result = SkeletonLoader::LoadText(
        kTestSkeletonJson, "test.json", [](const std::string&) { return nullptr; });
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("attachment 'Badge': texture 'Badge.png'"), std::string::npos)
        << result.error;
}

TEST(SkeletonLoaderTest, ReadsEveryPart) {
    auto data = LoadTestSkeleton();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Bones().size(), 3u);
    // The parent is an index into Bones(), so 0 is the first bone in the list.
    EXPECT_EQ(data->Bones()[1].parent, 0);
    // Rotation is held in radians: pi / 2 is a quarter turn.
    EXPECT_NEAR(data->Bones()[1].rotation, std::numbers::pi_v<float> / 2.0f, 1e-6f);
    ASSERT_EQ(data->Slots().size(), 4u);
    EXPECT_EQ(data->Slots()[1].name, "Hand");
    // The slot does not hold the name as text; AttachmentName turns the stored value into it.
    EXPECT_EQ(data->AttachmentName(data->Slots()[1].attachmentName), "Hand");
    EXPECT_EQ(data->Skins().size(), 4u);
    const skeleton::Animation* shot = data->FindAnimation("Shot");
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->Duration(), 1.0f);
    ASSERT_EQ(shot->Events().size(), 1u);
    EXPECT_EQ(shot->Events()[0].stringValue, "payload");
    EXPECT_EQ(data->FindAnimation("Missing"), nullptr);
}

// A square of two triangles follows the path from JSON to canvas. Its four corners are shared, so
// the call must carry 4 vertices and 6 indices rather than three vertices for each triangle.
TEST(SkeletonLoaderTest, AMeshDrawsItsTrianglesInOneCallWithItsCornerColoursTinted) {
    skeleton::SkeletonLoadResult result = SkeletonLoader::LoadText(R"({
        "bones": [{"name": "root", "x": 10}],
        "slots": [{"name": "Body", "bone": "root", "attachment": "Body"}],
        "skins": {"S": {"Body": {"Body": {"type": "mesh",
            "vertices": [[0, 0], [4, 0], [4, 4], [0, 4]],
            "colors": ["#ff0000", "#00ff00", "#0000ff", "#ffffff80"],
            "triangles": [0, 1, 2, 0, 2, 3]}}}}})",
                                                                   "mesh.json");
    ASSERT_TRUE(result.Ok()) << result.error;
    skeleton::Skeleton body(result.data);
    skeleton::Skin skin("Current");
    // The slot names its attachment, but the picture behind that name comes from the skin, so the
    // skin must be set before drawing.
    skin.AddSkin(*result.data->FindSkin("S"));
    body.SetSkin(skin);
    // Brings the root's x of 10 into the world transform that Draw uses.
    body.UpdateWorldTransform();
    RecordingCanvas canvas;
    // The last argument is the tint: white with alpha 0.5 leaves the colours alone and halves
    // their alpha.
    body.Draw(canvas, engine::Transform2D(), {1.0f, 1.0f, 1.0f, 0.5f});

    ASSERT_EQ(canvas.triangles.size(), 1u);
    const RecordingCanvas::Triangles& call = canvas.triangles[0];
    EXPECT_EQ(call.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(call.vertices.size(), 4u);
    // Corner 2 lies at (4, 4) in the mesh, and the root bone shifts it by 10 to (14, 4).
    EXPECT_TRUE(call.vertices[2].position.IsEqualApprox({14, 4}));
    // Can be compared exactly, since 0, 1 and 0.5 have no rounding.
    EXPECT_EQ(call.vertices[1].color, (engine::Color{0, 1, 0, 0.5f}));
    // Hex 80 is 128 of 255, about 0.502; times 0.5 that gives 0.251, hence the tolerance.
    EXPECT_NEAR(call.vertices[3].color.a, 0.25f, 0.01f);
}

}  // namespace
