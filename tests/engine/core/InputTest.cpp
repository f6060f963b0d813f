/*
 * Checks how queued input events turn into the state of actions, keys, mouse buttons and pointer.
 * The fixture's Frame pushes a list of events and steps the tree once, so the queries after it see
 * the result of exactly one frame. Two parameterized suites run tables, one following a single
 * action over several frames and one pressing each default binding; the single tests cover
 * rebinding, device state and mouse positions through a camera. State carries over from one Frame
 * call to the next within a test.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Camera2D.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

InputEvent Key(const std::string& key, bool down) {
    return InputEvent::KeyEvent(key, down);
}
// The fixed point (10, 20) matters to the mouse position test, which expects a click to move the
// pointer there.
InputEvent Left(bool down) {
    return InputEvent::Button(MouseButton::Left, down, {10, 20});
}

class InputTest : public ::testing::Test {
protected:
    // The camera test adds its camera to the current scene, so one has to be in place before a
    // test body runs.
    void SetUp() override { tree.SetCurrentSceneNow(std::make_unique<Node>("Scene")); }
    // A call without events still steps the tree, and that is what ends a "just pressed" or "just
    // released", which last for one frame.
    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events)
            tree.PushInputEvent(e);
        tree.Step(kFrame);
    }
    Input& input() { return tree.GetInput(); }

    SceneTree tree;
};

// ---- Just pressed, held, released -----------------------------------------------------------

struct FrameStep {
    // All of these arrive in the same frame; the flags below are the answers expected after the
    // whole frame, not after each event.
    std::vector<InputEvent> events;
    bool pressed;
    bool justPressed;
    bool justReleased;
};

// The name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores, and it has to be unique within the suite.
struct ActionCase {
    std::string name;
    std::string action;
    std::vector<FrameStep> frames;
};

void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

class InputActionTest : public InputTest, public ::testing::WithParamInterface<ActionCase> {};

// All steps of a case run on the same tree, so each row of flags depends on the rows before it.
// The frame index in the message tells which step failed.
TEST_P(InputActionTest, ReportsEachFrame) {
    const ActionCase& c = GetParam();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        const FrameStep& step = c.frames[i];
        Frame(step.events);
        EXPECT_EQ(input().IsActionPressed(c.action), step.pressed) << "frame " << i;
        EXPECT_EQ(input().IsActionJustPressed(c.action), step.justPressed) << "frame " << i;
        EXPECT_EQ(input().IsActionJustReleased(c.action), step.justReleased) << "frame " << i;
    }
}

// The flags read pressed, just pressed, just released. A click that starts and ends within one
// frame gives false, true, true: the button is up when the frame is evaluated, yet both changes
// are reported, so a fast click is not lost. Further down events for a held key change nothing.
INSTANTIATE_TEST_SUITE_P(
    Actions, InputActionTest,
    ::testing::Values(
        ActionCase{"ClickHeldThenReleased",
                   "Press",
                   {{{Left(true)}, true, true, false},
                    {{}, true, false, false},
                    {{}, true, false, false},
                    {{Left(false)}, false, false, true},
                    {{}, false, false, false}}},
        ActionCase{"PressAndReleaseInOneFrame",
                   "Press",
                   {{{Left(true), Left(false)}, false, true, true}, {{}, false, false, false}}},
        ActionCase{"KeyRepeatIsNoNewPress",
                   "P1Up",
                   {{{Key("W", true)}, true, true, false},
                    {{Key("W", true), Key("W", true)}, true, false, false},
                    {{Key("W", false)}, false, false, true}}},
        ActionCase{"ReleaseWithoutPressChangesNothing",
                   "Release",
                   {{{InputEvent::Button(MouseButton::Right, false, {})}, false, false, false}}},
        ActionCase{"KeyNamesMatchExactly", "P1Up", {{{Key("w", true)}, false, false, false}}},
        ActionCase{"OtherButtonsLeaveTheActionAlone",
                   "Press",
                   {{{InputEvent::Button(MouseButton::Right, true, {}), Key("F1", true)},
                     false,
                     false,
                     false}}},
        ActionCase{"UnknownActionIsNeverPressed", "Jump", {{{Left(true)}, false, false, false}}}),
    [](const auto& info) { return info.param.name; });

// ---- Default bindings ------------------------------------------------------------------------

struct BindingCase {
    std::string action;
    InputEvent press;
};

void PrintTo(const BindingCase& c, std::ostream* os) {
    *os << c.action;
}

class InputDefaultsTest : public InputTest, public ::testing::WithParamInterface<BindingCase> {};

// An action missing from this list is not checked against the other bindings, so a new default
// action belongs here as well as in the table below.
const std::vector<std::string> kDefaultActions = {
    "Press", "Release", "Debug",  "DebugClear", "P1Up", "P1Down", "P1Left", "P1Right",
    "P2Up",  "P2Down",  "P2Left", "P2Right",    "P3Up", "P3Down", "P3Left", "P3Right"};

// Sends one event and then asks for all 16 actions: only the row's own may answer true. This also
// catches an input that is bound to two actions.
TEST_P(InputDefaultsTest, EachDefaultBindingPressesOnlyItsAction) {
    const BindingCase& c = GetParam();
    Frame({c.press});
    for (const std::string& action : kDefaultActions) {
        EXPECT_EQ(input().IsActionJustPressed(action), action == c.action) << action;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, InputDefaultsTest,
    ::testing::Values(
        BindingCase{"Press", Left(true)},
        BindingCase{"Release", InputEvent::Button(MouseButton::Right, true, {})},
        BindingCase{"Debug", Key("F1", true)}, BindingCase{"DebugClear", Key("F2", true)},
        BindingCase{"P1Up", Key("W", true)}, BindingCase{"P1Down", Key("S", true)},
        BindingCase{"P1Left", Key("A", true)}, BindingCase{"P1Right", Key("D", true)},
        BindingCase{"P2Up", Key("Up", true)}, BindingCase{"P2Down", Key("Down", true)},
        BindingCase{"P2Left", Key("Left", true)}, BindingCase{"P2Right", Key("Right", true)},
        BindingCase{"P3Up", Key("I", true)}, BindingCase{"P3Down", Key("K", true)},
        BindingCase{"P3Left", Key("J", true)}, BindingCase{"P3Right", Key("L", true)}),
    [](const auto& info) { return info.param.action; });

// ---- Rebinding, several bindings, device state ---------------------------------------------

TEST_F(InputTest, RebindingReplacesTheKeys) {
    // An action can hold several bindings at once, so BindKey alone would leave W working next to
    // Z.
    input().ClearBindings("P1Up");
    input().BindKey("P1Up", "Z");
    Frame({Key("W", true)});
    EXPECT_FALSE(input().IsActionPressed("P1Up"));
    Frame({Key("Z", true)});
    EXPECT_TRUE(input().IsActionJustPressed("P1Up"));
}

TEST_F(InputTest, AnActionHeldByTwoBindingsIsReleasedByTheLast) {
    input().AddAction("Plant");
    input().BindKey("Plant", "Space");
    input().BindMouseButton("Plant", MouseButton::Middle);
    // Over the four frames the number of held bindings goes 1, 2, 1, 0. Only the steps from 0 to 1
    // and from 1 to 0 are changes of the action, so the two frames in the middle report neither a
    // new press nor a release.
    Frame({Key("Space", true)});
    Frame({InputEvent::Button(MouseButton::Middle, true, {})});
    EXPECT_TRUE(input().IsActionPressed("Plant"));
    EXPECT_FALSE(input().IsActionJustPressed("Plant"));
    Frame({Key("Space", false)});
    EXPECT_TRUE(input().IsActionPressed("Plant"));
    EXPECT_FALSE(input().IsActionJustReleased("Plant"));
    Frame({InputEvent::Button(MouseButton::Middle, false, {})});
    EXPECT_TRUE(input().IsActionJustReleased("Plant"));
}

TEST_F(InputTest, AddingAnExistingActionKeepsItsBindings) {
    // "Press" exists by default. If adding it again started an empty action, the left click below
    // would no longer trigger it.
    input().AddAction("Press");
    Frame({Left(true)});
    EXPECT_TRUE(input().IsActionJustPressed("Press"));
}

TEST_F(InputTest, DeviceStateFollowsEvents) {
    // Escape belongs to none of the default actions listed above, yet its state is tracked: key
    // and button queries do not go through actions.
    Frame({Key("Escape", true), InputEvent::Button(MouseButton::Right, true, {})});
    EXPECT_TRUE(input().IsKeyPressed("Escape"));
    EXPECT_FALSE(input().IsKeyPressed("escape"));
    EXPECT_TRUE(input().IsMouseButtonPressed(MouseButton::Right));
    EXPECT_FALSE(input().IsMouseButtonPressed(MouseButton::Left));
    Frame({Key("Escape", false)});
    EXPECT_FALSE(input().IsKeyPressed("Escape"));
}

TEST_F(InputTest, MousePositionInCanvasAndWorld) {
    Frame({InputEvent::Motion({300, 200})});
    EXPECT_EQ(input().GetMousePosition(), (Vector2{300, 200}));
    // No camera: the world is the canvas.
    EXPECT_EQ(input().GetGlobalMousePosition(tree), (Vector2{300, 200}));

    // A click moves the pointer to where it happened.
    Frame({Left(true)});
    EXPECT_EQ(input().GetMousePosition(), (Vector2{10, 20}));

    auto* camera = tree.GetCurrentScene()->CreateChild<Camera2D>("Camera");
    camera->SetPosition({890, 300});
    camera->SetZoom({2, 2});
    camera->MakeCurrent();
    // The canvas point (525, 300) is where the camera's own position appears, so it maps to (890,
    // 300) whatever the zoom.
    Frame({InputEvent::Motion({525, 300})});
    EXPECT_TRUE(input().GetGlobalMousePosition(tree).IsEqualApprox({890, 300}));
    // 10 canvas units to the right are 10 / 2 = 5 world units at zoom 2, which takes x from 890 to
    // 895.
    Frame({InputEvent::Motion({535, 300})});
    EXPECT_TRUE(input().GetGlobalMousePosition(tree).IsEqualApprox({895, 300}));
}

}  // namespace
}  // namespace engine
