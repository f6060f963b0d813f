/*
 * Checks how a JSON list of input steps is read, ordered and handed out by frame. Parse turns text
 * into steps or fills in an error; Load does the same for a file on disk. TakeUntil then gives the
 * steps that are due to a callback and remembers how far it got. Most bad scripts sit in a table
 * that pins the exact message, including the index of the faulty step.
 */
#include "app/InputScript.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/TestFolder.h"

namespace app {
namespace {

using engine::InputEvent;

TEST(InputScript, ReadsEveryKindOfStepInFrameOrder) {
    std::string error;
    // The steps are out of order on purpose, with frames 5, 2, 2, 3, 4, 5. After sorting, the four
    // of frames 2 to 4 come first, and steps of the same frame keep their order in the text: "w"
    // before Escape, the mouse move before the left button.
    auto script = InputScript::Parse(R"([
        {"frame": 5, "key": "w", "down": true},
        {"frame": 2, "mouse": [100, 200.5]},
        {"frame": 2, "button": "left", "down": true},
        {"frame": 3, "mouse": [10, 20]},
        {"frame": 4, "button": "right", "down": false},
        {"frame": 5, "key": "Escape", "down": false}
    ])",
                                     "script.json", error);
    ASSERT_TRUE(script) << error;
    const auto& steps = script->GetSteps();
    // Must stop the test on a mismatch, as the fixed indexes below would read past the end.
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].frame, 2u);
    EXPECT_EQ(steps[0].event.type, InputEvent::Type::MouseMotion);
    EXPECT_EQ(steps[0].event.position, (engine::Vector2{100.0f, 200.5f}));
    EXPECT_EQ(steps[1].event.type, InputEvent::Type::MouseButton);
    EXPECT_EQ(steps[1].event.button, engine::MouseButton::Left);
    EXPECT_TRUE(steps[1].event.down);
    // A button step has no position of its own and takes that of the latest mouse step before it
    // in frame order. The left button in frame 2 gets (100, 200.5), and the right button in frame
    // 4 gets (10, 20) from frame 3.
    EXPECT_EQ(steps[1].event.position, (engine::Vector2{100.0f, 200.5f})) << "at the pointer";
    EXPECT_EQ(steps[3].event.button, engine::MouseButton::Right);
    EXPECT_FALSE(steps[3].event.down);
    EXPECT_EQ(steps[3].event.position, (engine::Vector2{10.0f, 20.0f}));
    EXPECT_EQ(steps[4].frame, 5u);
    // The script says "w"; the stored key is SDL's own spelling, so code that compares key names
    // needs to know just one form.
    EXPECT_EQ(steps[4].event.key, "W") << "spelled as SDL names it";
    EXPECT_TRUE(steps[4].event.down);
    EXPECT_EQ(steps[5].event.key, "Escape");
}

TEST(InputScript, HandsOverEachStepOnceUpToTheFrame) {
    std::string error;
    auto script = InputScript::Parse(R"([{"frame": 1, "mouse": [1, 1]},
                                          {"frame": 3, "mouse": [3, 3]},
                                          {"frame": 3, "mouse": [4, 4]}])",
                                     "script.json", error);
    ASSERT_TRUE(script) << error;
    std::vector<float> taken;
    // Each step has its own x, so the list shows both which steps came out and in what order.
    auto take = [&](const InputEvent& event) { taken.push_back(event.position.x); };
    // Frame 2 has no step of its own, but the step of frame 1 is due by then and must not be lost.
    script->TakeUntil(2, take);
    EXPECT_EQ(taken, std::vector<float>({1.0f}));
    // Asking again for the same frame gives nothing, as the step has been handed over already.
    script->TakeUntil(2, take);
    EXPECT_EQ(taken, std::vector<float>({1.0f}));
    // Jumping ahead gives both steps of frame 3 in the order they were written, 3 before 4.
    script->TakeUntil(10, take);
    EXPECT_EQ(taken, std::vector<float>({1.0f, 3.0f, 4.0f}));
}

TEST(InputScript, LoadsAFileAndNamesAMissingOne) {
    TestFolder folder;
    const std::string path =
        folder.Write("input.json", R"([{"frame": 1, "key": "A", "down": true}])");
    std::string error;
    auto script = InputScript::Load(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->GetSteps().size(), 1u);
    // Reuses the error string on purpose, so the message below must come from this second call.
    EXPECT_FALSE(InputScript::Load(folder.Path("none.json"), error));
    EXPECT_EQ(error, "input file '" + folder.Path("none.json") + "' cannot be read");
}

// One faulty script and the full message it must give.
struct BadScript {
    std::string name;
    std::string json;
    std::string error;
};

void PrintTo(const BadScript& c, std::ostream* out) {
    *out << c.name;
}

class InputScriptBad : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptBad, NamesTheFileAndTheStep) {
    std::string error;
    // The file name is used only in messages here; Parse works on the text and no such file
    // exists.
    EXPECT_FALSE(InputScript::Parse(GetParam().json, "script.json", error));
    EXPECT_EQ(error, GetParam().error);
}

// A valid step ending in a comma. Put before a faulty one it moves the fault to steps[1], which
// shows that the reported index is counted and not fixed at 0.
constexpr const char* kGood = R"({"frame": 1, "mouse": [0, 0]}, )";

// The message shows the value it refuses, as with the key 7, but an array is named only by its
// type: 20000 nested brackets must neither fill the message nor exhaust the stack. 1e999 follows
// the JSON grammar, yet a double ends near 1.8e308, so it gets a message of its own. With "dwn"
// the unknown field is reported, not the missing "down".
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptBad,
    ::testing::Values(
        BadScript{"NotAnArray", R"({"frame": 1})",
                  "input file 'script.json' must hold an array of steps"},
        BadScript{"StepNotObject", std::string("[") + kGood + "3]",
                  "input file 'script.json': steps[1]: must be an object"},
        BadScript{"NoFrame", R"([{"mouse": [0, 0]}])",
                  "input file 'script.json': steps[0]: \"frame\" must be a whole number of at "
                  "least 1"},
        BadScript{"FrameZero", R"([{"frame": 0, "mouse": [0, 0]}])",
                  "input file 'script.json': steps[0]: \"frame\" must be a whole number of at "
                  "least 1"},
        BadScript{"FrameNegative", R"([{"frame": -2, "mouse": [0, 0]}])",
                  "input file 'script.json': steps[0]: \"frame\" must be a whole number of at "
                  "least 1"},
        BadScript{"FrameFraction", R"([{"frame": 1.5, "mouse": [0, 0]}])",
                  "input file 'script.json': steps[0]: \"frame\" must be a whole number of at "
                  "least 1"},
        BadScript{"NoKind", std::string("[") + kGood + R"({"frame": 2, "down": true}])",
                  "input file 'script.json': steps[1]: needs exactly one of \"mouse\", "
                  "\"button\" or \"key\""},
        BadScript{"TwoKinds", R"([{"frame": 2, "mouse": [0, 0], "key": "A", "down": true}])",
                  "input file 'script.json': steps[0]: needs exactly one of \"mouse\", "
                  "\"button\" or \"key\""},
        BadScript{"UnknownField", R"([{"frame": 2, "key": "A", "dwn": true}])",
                  "input file 'script.json': steps[0]: unknown field \"dwn\""},
        BadScript{"MouseShape", R"([{"frame": 2, "mouse": [1]}])",
                  "input file 'script.json': steps[0]: \"mouse\" must be [x, y]"},
        BadScript{"MouseText", R"([{"frame": 2, "mouse": ["1", 2]}])",
                  "input file 'script.json': steps[0]: \"mouse\" must be [x, y]"},
        BadScript{"ButtonMiddle", R"([{"frame": 2, "button": "middle", "down": true}])",
                  "input file 'script.json': steps[0]: \"button\" must be \"left\" or \"right\""},
        BadScript{"ButtonWithoutDown", R"([{"frame": 2, "button": "left"}])",
                  "input file 'script.json': steps[0]: \"down\" must be true or false"},
        BadScript{"DownNotBool", R"([{"frame": 2, "key": "A", "down": 1}])",
                  "input file 'script.json': steps[0]: \"down\" must be true or false"},
        BadScript{"UnknownKey", R"([{"frame": 2, "key": "Hyperspace", "down": true}])",
                  "input file 'script.json': steps[0]: \"key\" must be an SDL key name, got "
                  "\"Hyperspace\""},
        BadScript{"KeyNotText", R"([{"frame": 2, "key": 7, "down": true}])",
                  "input file 'script.json': steps[0]: \"key\" must be an SDL key name, got 7"},
        BadScript{"KeyNestedDeep",
                  "[{\"frame\": 2, \"key\": " + std::string(20000, '[') +
                      std::string(20000, ']') + ", \"down\": true}]",
                  "input file 'script.json': steps[0]: \"key\" must be an SDL key name, got an "
                  "array"},
        BadScript{"NumberBeyondDouble", R"([{"frame": 2, "mouse": [1e999, 0]}])",
                  "input file 'script.json': not valid JSON: a number beyond the range of a "
                  "double"}),
    [](const auto& info) { return info.param.name; });

TEST(InputScriptBadJson, SaysWhereTheJsonBreaks) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse("[{\"frame\": 1,\n ]", "script.json", error));
    EXPECT_EQ(error, "input file 'script.json': not valid JSON at line 2, column 2");
}

}  // namespace
}  // namespace app
