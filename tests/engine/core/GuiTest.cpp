/*
 * Checks which control gets a mouse event, which coordinates it sees and whether the event counts
 * as taken. Tests build small control trees, from a Probe that logs its events or from real
 * buttons, and send input straight to HandleEvent or, in the last test, as queued events through
 * SceneTree::Step. The result of a send tells whether the GUI used the event. Hover and capture
 * stay in the tree's GUI object between sends, so the order of sends within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/CanvasLayer.h"
#include "engine/core/Control.h"
#include "engine/core/GuiInput.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs every mouse event it gets, in its own coordinates.
class Probe : public Control {
public:
    using Control::Control;

    // The answer GuiInput gives. It decides for a Pass filter, while a Stop filter takes the press
    // even when this is false.
    bool handles = false;
    // Left is accepted in any case and this adds the right button; the middle one is refused
    // either way.
    bool takesRight = false;
    std::vector<std::string> log;

protected:
    // A button refused here goes by without reaching GuiInput, so it leaves no entry in the log.
    bool TakesButton(MouseButton button) const override {
        return button == MouseButton::Left || (takesRight && button == MouseButton::Right);
    }
    bool GuiInput(const InputEvent& event) override {
        std::string what = event.type == InputEvent::Type::MouseMotion ? "move"
                           : event.down                                ? "down"
                                                                       : "up";
        // Coordinates are cut to whole numbers to keep the expected strings short: a press at
        // (110, 55) on a probe placed at (100, 50) reads "down 10,5". The button is not part of
        // the text, so left and right presses look alike.
        log.push_back(what + " " + std::to_string(static_cast<int>(event.position.x)) + "," +
                      std::to_string(static_cast<int>(event.position.y)));
        return handles;
    }
};

template <class T>
T* Place(Node* parent, const std::string& name, Rect2 rect) {
    T* control = parent->CreateChild<T>(name);
    control->SetRect(rect);
    return control;
}

class GuiTest : public ::testing::Test {
protected:
    // Goes straight to the GUI without stepping the tree, so the effect of an event can be checked
    // right after the call.
    bool Send(const InputEvent& event) { return tree.GetGui().HandleEvent(tree.GetRoot(), event); }
    bool Move(Vector2 at) { return Send(InputEvent::Motion(at)); }
    bool Press(Vector2 at, MouseButton button = MouseButton::Left) {
        return Send(InputEvent::Button(button, true, at));
    }
    bool Release(Vector2 at, MouseButton button = MouseButton::Left) {
        return Send(InputEvent::Button(button, false, at));
    }

    SceneTree tree;
    // Has to stay declared after tree: members are initialized in declaration order, and this one
    // already uses the tree's root.
    CanvasLayer* ui = tree.GetRoot()->CreateChild<CanvasLayer>("UI");
};

// One press and one release at the pointer on a 100 x 100 control. Both sends must return `taken`,
// and `delivered` tells whether the control saw anything. The two differ for a Pass control that
// gets the event but does not use it.
struct FilterCase {
    std::string name;
    Control::MouseFilter filter;
    bool handles;
    Vector2 pointer;
    bool taken;
    bool delivered;
};

TEST_F(GuiTest, ControlTakesClicksByItsFilter) {
    using F = Control::MouseFilter;
    // The ignore row sets `handles` to true, so its false result can only come from the filter.
    const std::vector<FilterCase> cases = {
        {"stop inside", F::Stop, false, {50, 50}, true, true},
        {"stop outside", F::Stop, false, {150, 50}, false, false},
        {"stop at the far edge is outside", F::Stop, false, {100, 100}, false, false},
        {"ignore inside", F::Ignore, true, {50, 50}, false, false},
        {"pass inside, unused", F::Pass, false, {50, 50}, false, true},
        {"pass inside, used", F::Pass, true, {50, 50}, true, true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* probe = Place<Probe>(ui, "Probe", {0, 0, 100, 100});
        probe->SetMouseFilter(c.filter);
        probe->handles = c.handles;
        EXPECT_EQ(Press(c.pointer), c.taken);
        EXPECT_EQ(Release(c.pointer), c.taken);
        EXPECT_EQ(!probe->log.empty(), c.delivered);
        // Without this the probe of an earlier row would still lie under the same pointer and
        // could take the next row's click.
        ui->RemoveChild(probe);
    }
}

TEST_F(GuiTest, MotionIsNeverTakenButMovesTheHover) {
    auto* a = Place<Probe>(ui, "A", {0, 0, 100, 100});
    auto* b = Place<Probe>(ui, "B", {200, 0, 100, 100});
    std::vector<std::string> log;
    for (Probe* p : {a, b}) {
        p->mouseEntered.Connect([&log, p] { log.push_back(p->GetName() + " entered"); });
        p->mouseExited.Connect([&log, p] { log.push_back(p->GetName() + " exited"); });
    }
    // The second move stays inside A and must not report another "entered". The third goes
    // straight from A to B, with A's exit before B's enter, and the last lands on neither.
    EXPECT_FALSE(Move({50, 50}));
    EXPECT_FALSE(Move({60, 50}));
    EXPECT_FALSE(Move({250, 50}));
    EXPECT_FALSE(Move({500, 500}));
    EXPECT_THAT(log, ElementsAre("A entered", "A exited", "B entered", "B exited"));
    EXPECT_FALSE(a->IsHovered());
    EXPECT_EQ(tree.GetGui().GetHoveredControl(), nullptr);
    EXPECT_THAT(a->log, IsEmpty());  // motion goes only to a captured control
}

TEST_F(GuiTest, PassingControlHandsTheClickToItsParents) {
    auto* outer = Place<Probe>(ui, "Outer", {0, 0, 200, 200});
    auto* middle = Place<Probe>(outer, "Middle", {0, 0, 200, 200});
    auto* inner = Place<Probe>(middle, "Inner", {10, 10, 50, 50});
    middle->SetMouseFilter(Control::MouseFilter::Ignore);
    inner->SetMouseFilter(Control::MouseFilter::Pass);
    // The press goes up the chain: Inner sees it at 20 - 10 = 10 on both axes and passes it on
    // unused, Middle ignores it, and Outer takes it. Each receiver gets the point in its own
    // coordinates.
    EXPECT_TRUE(Press({20, 20}));
    EXPECT_THAT(inner->log, ElementsAre("down 10,10"));
    EXPECT_THAT(middle->log, IsEmpty());
    EXPECT_THAT(outer->log, ElementsAre("down 20,20"));
    // The parent that stopped the press holds the capture.
    EXPECT_TRUE(Release({20, 20}));
    EXPECT_THAT(outer->log, ElementsAre("down 20,20", "up 20,20"));
    EXPECT_THAT(inner->log, ElementsAre("down 10,10"));
}

TEST_F(GuiTest, PressCapturesTheControlUntilAllButtonsAreUp) {
    auto* a = Place<Probe>(ui, "A", {100, 50, 100, 100});
    auto* b = Place<Probe>(ui, "B", {300, 50, 100, 100});
    // Lets A accept a second button, so that two buttons can be down during one capture.
    a->takesRight = true;
    EXPECT_TRUE(Press({110, 55}));
    // A gets this motion through its capture, at (310 - 100, 60 - 50) = (210, 10), yet the result
    // stays false. The hover goes by the pointer alone and moves on to B.
    EXPECT_FALSE(Move({310, 60}));
    EXPECT_EQ(tree.GetGui().GetHoveredControl(), b);
    // B lies under the pointer, but the capture sends the press to A.
    EXPECT_TRUE(Press({310, 60}, MouseButton::Right));
    // After this release the right button is still down, so the capture holds. The last release,
    // far outside of both controls, therefore still reaches A, as (500, 450).
    EXPECT_TRUE(Release({310, 60}));
    EXPECT_TRUE(Release({600, 500}, MouseButton::Right));
    EXPECT_THAT(a->log,
                ElementsAre("down 10,5", "move 210,10", "down 210,10", "up 210,10", "up 500,450"));
    EXPECT_THAT(b->log, IsEmpty());
    // Capture is over: the next press goes to what is under the pointer.
    EXPECT_FALSE(Press({600, 500}));
    EXPECT_TRUE(Press({310, 60}));
    EXPECT_THAT(b->log, ElementsAre("down 10,10"));
}

TEST_F(GuiTest, AControlTakesOnlyTheButtonsItReactsTo) {
    auto* outer = Place<Probe>(ui, "Outer", {0, 0, 200, 200});
    auto* probe = Place<Probe>(outer, "Probe", {0, 0, 100, 100});
    for (MouseButton other : {MouseButton::Right, MouseButton::Middle}) {
        // Neither the probe nor its parent accepts these buttons, so press and release both come
        // back as not taken.
        EXPECT_FALSE(Press({50, 50}, other));
        EXPECT_FALSE(Release({50, 50}, other));
    }
    // Held down with the left button, it still lets the right one by.
    EXPECT_TRUE(Press({50, 50}));
    EXPECT_FALSE(Press({50, 50}, MouseButton::Right));
    EXPECT_FALSE(Release({50, 50}, MouseButton::Right));
    // The refused right click in between must not end the left button's capture, or this release
    // would find no control waiting for it.
    EXPECT_TRUE(Release({50, 50}));
    EXPECT_THAT(probe->log, ElementsAre("down 50,50", "up 50,50"));
    EXPECT_THAT(outer->log, IsEmpty());
    // A parent that reacts to it gets what the child lets by.
    outer->takesRight = true;
    EXPECT_TRUE(Press({50, 50}, MouseButton::Right));
    EXPECT_THAT(outer->log, ElementsAre("down 50,50"));
}

struct TopmostCase {
    std::string name;
    // Builds the controls under the UI layer (or elsewhere) and returns the one expected
    // under the pointer, or null.
    std::function<Control*(SceneTree&, CanvasLayer*)> build;
    // Lies inside the 100 x 100 box that the rows share; a row that needs another spot gives its
    // own.
    Vector2 pointer{50, 50};
};

TEST_F(GuiTest, TopmostControlUnderThePointerWins) {
    // The builders capture this by reference, so it has to live as long as the table whose rows
    // are called in the loop below.
    const Rect2 box{0, 0, 100, 100};
    const std::vector<TopmostCase> cases = {
        {"later sibling",
         [&](SceneTree&, CanvasLayer* layer) {
             Place<Probe>(layer, "A", box);
             return Place<Probe>(layer, "B", box);
         }},
        {"higher z beats tree order",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             a->SetZIndex(1);
             Place<Probe>(layer, "B", box);
             return a;
         }},
        {"relative z adds the parent's",
         [&](SceneTree&, CanvasLayer* layer) {
             // The parent is too small to reach the pointer at (50, 50), so only its child
             // competes with B. The child's z of 0 plus the parent's 2 gives 2, which beats B's 1
             // although B comes later.
             auto* parent = Place<Probe>(layer, "P", {0, 0, 10, 10});
             parent->SetZIndex(2);
             auto* child = Place<Probe>(parent, "C", box);
             Place<Probe>(layer, "B", box)->SetZIndex(1);
             return child;
         }},
        {"absolute z ignores the parent's",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* parent = Place<Probe>(layer, "P", {0, 0, 10, 10});
             parent->SetZIndex(2);
             // C no longer adds the parent's 2 and stays at 0, below B's 1. With a relative z it
             // would win, as in the row above.
             Place<Probe>(parent, "C", box)->SetZAsRelative(false);
             auto* b = Place<Probe>(layer, "B", box);
             b->SetZIndex(1);
             return b;
         }},
        {"higher canvas layer beats tree order",
         [&](SceneTree& t, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             // Added after the UI layer, so tree order alone would put B on top. The UI layer's
             // default number is above 0, and that keeps A in front.
             auto* below = t.GetRoot()->CreateChild<CanvasLayer>("Below");
             below->SetLayer(0);
             Place<Probe>(below, "B", box);
             return a;
         }},
        {"world controls lie under the layers",
         [&](SceneTree& t, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             // Comes later in the tree than the layer, so a win by tree order would show here as a
             // wrong result.
             Place<Probe>(t.GetRoot(), "World", box);
             return a;
         }},
        {"child above its parent",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* parent = Place<Probe>(layer, "P", box);
             return Place<Probe>(parent, "C", box);
         }},
        {"hidden control",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             Place<Probe>(layer, "B", box)->Hide();
             return a;
         }},
        {"child of a hidden node",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             auto* parent = Place<Probe>(layer, "P", box);
             Place<Probe>(parent, "C", box);
             // Only the parent is hidden; C, which was not hidden itself, has to drop out with it.
             parent->Hide();
             return a;
         }},
        {"hidden canvas layer",
         [&](SceneTree& t, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             auto* top = t.GetRoot()->CreateChild<CanvasLayer>("Top");
             top->SetLayer(3);
             Place<Probe>(top, "B", box);
             top->SetVisible(false);
             return a;
         }},
        {"ignoring control lets the one below take it",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             Place<Probe>(layer, "B", box)->SetMouseFilter(Control::MouseFilter::Ignore);
             return a;
         }},
        {"clipped child outside the clip",
         [&](SceneTree&, CanvasLayer* layer) {
             auto* a = Place<Probe>(layer, "A", box);
             // C spans 100 x 100 and contains the pointer, but the clip cuts it off at 40, so (50,
             // 50) falls through to A.
             auto* clip = Place<Probe>(layer, "Clip", {0, 0, 40, 40});
             clip->SetClipContents(true);
             Place<Probe>(clip, "C", box);
             return a;
         }},
        {"layer offset moves the control",
         [&](SceneTree&, CanvasLayer* layer) {
             // The offset moves A to x 100 to 200 on the canvas, so the default pointer would miss
             // it and the row uses (150, 50).
             layer->SetOffset({100, 0});
             return Place<Probe>(layer, "A", box);
         },
         {150, 50}},
        {"scale grows the hit area",
         [&](SceneTree&, CanvasLayer* layer) {
             // 30 units scaled by 2 reach to 60, so the pointer at 50 hits; without the scale the
             // control would end at 30.
             auto* a = Place<Probe>(layer, "A", {0, 0, 30, 30});
             a->SetScale({2, 2});
             return a;
         }},
        {"nothing under the pointer",
         [&](SceneTree&, CanvasLayer* layer) {
             Place<Probe>(layer, "A", {60, 60, 10, 10});
             return nullptr;
         }},
    };
    for (const TopmostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own tree, since rows add layers or shift the UI layer and would
        // otherwise disturb the ones after them.
        SceneTree caseTree;
        auto* layer = caseTree.GetRoot()->CreateChild<CanvasLayer>("UI");
        Control* expected = c.build(caseTree, layer);
        caseTree.GetGui().HandleEvent(caseTree.GetRoot(), InputEvent::Motion(c.pointer));
        EXPECT_EQ(caseTree.GetGui().GetHoveredControl(), expected);
        const bool taken = caseTree.GetGui().HandleEvent(
            caseTree.GetRoot(), InputEvent::Button(MouseButton::Left, true, c.pointer));
        EXPECT_EQ(taken, expected != nullptr);
        // A null result fails the cast and skips the check. One entry is expected, not two,
        // because the motion sent first only moves the hover and just the press is delivered.
        if (auto* probe = dynamic_cast<Probe*>(expected)) {
            EXPECT_EQ(probe->log.size(), 1u);
        }
    }
}

// `works` is the expected result of a whole click: press taken, release taken and one pressed
// signal, or none of the three.
struct PauseCase {
    std::string name;
    ProcessMode dialogMode;
    ProcessMode buttonMode;
    bool paused;
    bool works;
};

TEST_F(GuiTest, PausedTreeKillsPausableControlsOnly) {
    using M = ProcessMode;
    // Inherit follows the parent: under an Always dialog an inheriting button keeps working while
    // paused. A mode set on the button itself wins over the dialog's, in both directions, as the
    // rows with Always and Pausable buttons show.
    const std::vector<PauseCase> cases = {
        {"running", M::Inherit, M::Inherit, false, true},
        {"paused", M::Inherit, M::Inherit, true, false},
        {"paused, button always", M::Inherit, M::Always, true, true},
        {"paused, dialog always", M::Always, M::Inherit, true, true},
        {"paused, pausable button in an always dialog", M::Always, M::Pausable, true, false},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = Place<Control>(ui, "Dialog", {0, 0, 300, 300});
        // The dialog covers the button's area, so unless it ignores the mouse it could take the
        // press itself and hide that the button is dead.
        dialog->SetMouseFilter(Control::MouseFilter::Ignore);
        dialog->SetProcessMode(c.dialogMode);
        auto* button = Place<Button>(dialog, "Button", {0, 0, 100, 100});
        button->SetProcessMode(c.buttonMode);
        int pressed = 0;
        button->pressed.Connect([&pressed] { ++pressed; });
        tree.SetPaused(c.paused);
        EXPECT_EQ(Press({50, 50}), c.works);
        EXPECT_EQ(Release({50, 50}), c.works);
        EXPECT_EQ(pressed, c.works ? 1 : 0);
        // All rows share the fixture's tree, so the pause and the dialog are undone before the
        // next one.
        tree.SetPaused(false);
        ui->RemoveChild(dialog);
    }
}

TEST_F(GuiTest, DeadControlDoesNotShadowALiveOneBelow) {
    auto* dialog = Place<Button>(ui, "DialogButton", {0, 0, 100, 100});
    dialog->SetProcessMode(ProcessMode::Always);
    auto* top = tree.GetRoot()->CreateChild<CanvasLayer>("BattleGui");
    top->SetLayer(5);
    // Lies on a higher layer at the same spot but keeps its default mode, so it is dead while the
    // tree is paused. The search has to go past it to the Always button below instead of stopping
    // at the topmost hit.
    Place<Button>(top, "BattleButton", {0, 0, 100, 100});
    int pressed = 0;
    dialog->pressed.Connect([&pressed] { ++pressed; });
    tree.SetPaused(true);
    EXPECT_TRUE(Press({50, 50}));
    EXPECT_TRUE(Release({50, 50}));
    EXPECT_EQ(pressed, 1);
}

TEST_F(GuiTest, FreedCapturedAndHoveredControlsAreForgotten) {
    auto* button = Place<Button>(ui, "Button", {0, 0, 100, 100});
    EXPECT_TRUE(Press({50, 50}));
    button->QueueFree();
    // The step carries out the queued deletion. A capture or hover that still pointed at the
    // button would make the next sends touch freed memory.
    tree.Step(1.0 / 60.0);
    EXPECT_FALSE(Release({50, 50}));
    EXPECT_FALSE(Move({60, 60}));
    EXPECT_EQ(tree.GetGui().GetHoveredControl(), nullptr);
}

TEST_F(GuiTest, TreeRoutesQueuedEventsThroughTheGui) {
    auto* button = Place<Button>(ui, "Button", {10, 10, 100, 40});
    int pressed = 0;
    button->pressed.Connect([&pressed] { ++pressed; });
    tree.PushInputEvent(InputEvent::Motion({20, 20}));
    tree.PushInputEvent(InputEvent::Button(MouseButton::Left, true, {20, 20}));
    tree.PushInputEvent(InputEvent::Button(MouseButton::Left, false, {20, 20}));
    // One step handles all three events in the order they were pushed, so a full click fits into a
    // single frame.
    tree.Step(1.0 / 60.0);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(button->IsHovered());
    // The game still follows the pointer.
    EXPECT_EQ(tree.GetInput().GetMousePosition(), Vector2(20, 20));
    // A right click over the button is the game's "Release".
    tree.PushInputEvent(InputEvent::Button(MouseButton::Right, true, {20, 20}));
    tree.Step(1.0 / 60.0);
    // The button does not take the right press, so it goes on to the input actions, and the count
    // of clicks stays at 1.
    EXPECT_TRUE(tree.GetInput().IsActionJustPressed("Release"));
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace engine
