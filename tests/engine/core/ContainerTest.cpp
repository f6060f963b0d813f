/*
 * Checks how controls get their rectangles: from box and grid containers, from anchors and
 * offsets, and from a scroll container that clips and shifts its content. The tests build controls
 * under one canvas layer, change sizes, visibility or children, and read the resulting rectangles
 * straight back, mostly without stepping the tree. The scroll tests reuse the same fixture and
 * also send mouse events and record draw calls, so that layout, input and drawing are held to the
 * same visible area.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/CanvasLayer.h"
#include "engine/core/GridContainer.h"
#include "engine/core/HBoxContainer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ScrollContainer.h"
#include "engine/core/VBoxContainer.h"
#include "tests/engine/core/GuiTestCanvas.h"

namespace engine {
namespace {

using guitest::GuiTestCanvas;

class ContainerTest : public ::testing::Test {
protected:
    // Sets just a minimum size, so any larger size or other position that a test reads comes from
    // the container.
    static Control* AddChild(Node* parent, Vector2 minimum) {
        auto* child = parent->CreateChild<Control>();
        child->SetCustomMinimumSize(minimum);
        return child;
    }
    // The release is the left operand of the && so that it is sent even when nothing took the
    // press; otherwise a missed press would leave the button held for later events. The result is
    // true when both events were handled.
    bool Click(Vector2 at) {
        GuiInput& gui = tree.GetGui();
        const bool down =
            gui.HandleEvent(tree.GetRoot(), InputEvent::Button(MouseButton::Left, true, at));
        return gui.HandleEvent(tree.GetRoot(), InputEvent::Button(MouseButton::Left, false, at)) &&
               down;
    }

    SceneTree tree;
    // Initialised from tree, so it must be declared after it: members are built in declaration
    // order.
    CanvasLayer* ui = tree.GetRoot()->CreateChild<CanvasLayer>("UI");
};

struct ChildSpec {
    Vector2 minimum;
    bool hidden = false;
};

struct LayoutCase {
    std::string name;
    enum class Kind { HBox, VBox, Grid } kind;
    // Read for grids alone; the box cases put 0 here.
    int columns;
    float separation;
    Vector2 size;
    std::vector<ChildSpec> children;
    std::vector<Rect2> expected;  // visible children, in order
    Vector2 minimum;
};

// Creates the container under parent, which owns it; the returned pointer is a borrowed one. Grid
// leaves the switch and is built below, so there is a return on every path. One separation serves
// both grid directions.
Container* MakeContainer(Node* parent, const LayoutCase& c) {
    switch (c.kind) {
        case LayoutCase::Kind::HBox: {
            auto* box = parent->CreateChild<HBoxContainer>();
            box->SetSeparation(c.separation);
            return box;
        }
        case LayoutCase::Kind::VBox: {
            auto* box = parent->CreateChild<VBoxContainer>();
            box->SetSeparation(c.separation);
            return box;
        }
        case LayoutCase::Kind::Grid:
            break;
    }
    auto* grid = parent->CreateChild<GridContainer>();
    grid->SetColumns(c.columns);
    grid->SetHSeparation(c.separation);
    grid->SetVSeparation(c.separation);
    return grid;
}

TEST_F(ContainerTest, ContainersLayOutTheirVisibleChildren) {
    using K = LayoutCase::Kind;
    // In the first row the children start at 0, 10 + 4 = 14 and 14 + 30 + 4 = 48, so the minimum
    // width is 48 + 20 = 68, and the tallest child raises the height from 50 to 60. In the
    // five-child grid the columns are 20 and 30 wide and the rows 10, 20 and 8 high, which gives
    // 20 + 4 + 30 = 54 by 10 + 4 + 20 + 4 + 8 = 46.
    const std::vector<LayoutCase> cases = {
        {"row, stretched across to the tallest child",
         K::HBox,
         0,
         4,
         {300, 50},
         {{{10, 20}}, {{30, 5}}, {{20, 60}}},
         {{0, 0, 10, 60}, {14, 0, 30, 60}, {48, 0, 20, 60}},
         {68, 60}},
        {"column",
         K::VBox,
         0,
         2,
         {100, 0},
         {{{50, 10}}, {{20, 20}}},
         {{0, 0, 100, 10}, {0, 12, 100, 20}},
         {50, 32}},
        {"hidden child leaves no gap",
         K::HBox,
         0,
         4,
         {0, 0},
         {{{10, 10}}, {{50, 10}, true}, {{10, 10}}},
         {{0, 0, 10, 10}, {14, 0, 10, 10}},
         {24, 10}},
        {"grid: widest per column, tallest per row",
         K::Grid,
         2,
         4,
         {0, 0},
         {{{10, 10}}, {{30, 5}}, {{20, 20}}, {{5, 5}}, {{8, 8}}},
         {{0, 0, 20, 10}, {24, 0, 30, 10}, {0, 14, 20, 20}, {24, 14, 30, 20}, {0, 38, 20, 8}},
         {54, 46}},
        {"grid with fewer children than columns",
         K::Grid,
         3,
         4,
         {0, 0},
         {{{10, 10}}, {{10, 10}}},
         {{0, 0, 10, 10}, {14, 0, 10, 10}},
         {24, 10}},
        {"empty grid", K::Grid, 3, 4, {0, 0}, {}, {}, {0, 0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Container* container = MakeContainer(ui, c);
        // The size is set while the container is still empty, so the expected rectangles also
        // depend on each added or hidden child causing a new layout.
        container->SetSize(c.size);
        std::vector<Control*> visible;
        for (const ChildSpec& spec : c.children) {
            Control* child = AddChild(container, spec.minimum);
            if (spec.hidden) {
                child->Hide();
            } else {
                visible.push_back(child);
            }
        }
        EXPECT_EQ(container->GetMinimumSize(), c.minimum);
        // Must stop the test on a mismatch, because the loop below indexes expected by the
        // position in visible.
        ASSERT_EQ(visible.size(), c.expected.size());
        for (std::size_t i = 0; i < visible.size(); ++i) {
            EXPECT_EQ(visible[i]->GetRect(), c.expected[i]) << "child " << i;
        }
        // The returned owner is dropped, which destroys the container and its children before the
        // next case.
        ui->RemoveChild(container);
    }
}

// Follows one column through changes, relying on the default separation of 4. The second child
// starts at 10 + 4 = 14, then at 30 + 4 = 34 once the first grows, and at 0 while the first is
// hidden. With all three shown, the last starts at 30 + 4 + 20 + 4 = 58.
TEST_F(ContainerTest, ChangesLayTheChildrenOutAgain) {
    auto* box = ui->CreateChild<VBoxContainer>();
    box->SetSize({100, 0});
    Control* a = AddChild(box, {10, 10});
    Control* b = AddChild(box, {10, 20});
    EXPECT_EQ(b->GetPosition().y, 14);
    a->SetCustomMinimumSize({10, 30});
    EXPECT_EQ(b->GetPosition().y, 34);
    a->Hide();
    EXPECT_EQ(b->GetPosition().y, 0);
    a->Show();
    Control* c = AddChild(box, {10, 10});
    EXPECT_EQ(c->GetPosition().y, 58);
    box->RemoveChild(a);
    EXPECT_EQ(b->GetPosition().y, 0);
    EXPECT_EQ(c->GetPosition().y, 24);
    box->SetSize({200, 0});
    EXPECT_EQ(b->GetSize(), Vector2(200, 20));
    b->QueueFree();
    // The queued deletion is carried out by the tree step, after which the box closes the gap and
    // shrinks to the one child left, 10 high.
    tree.Step(1.0 / 60.0);
    EXPECT_EQ(c->GetPosition().y, 0);
    EXPECT_EQ(box->GetSize(), Vector2(200, 10));
}

TEST_F(ContainerTest, NestedContainersPassMinimumSizesUp) {
    auto* column = ui->CreateChild<VBoxContainer>();
    auto* row = column->CreateChild<HBoxContainer>();
    Control* left = AddChild(row, {10, 10});
    Control* right = AddChild(row, {10, 10});
    Control* below = AddChild(column, {5, 5});
    // The row needs 10 + 4 + 10 = 24 by 10, and the column adds 4 + 5 below it, giving 19. After
    // the change the row is 40 + 4 + 10 = 54 by 30 and the column 30 + 4 + 5 = 39 high, so a
    // change two levels down must reach the top.
    EXPECT_EQ(column->GetMinimumSize(), Vector2(24, 19));
    left->SetCustomMinimumSize({40, 30});
    EXPECT_EQ(column->GetMinimumSize(), Vector2(54, 39));
    EXPECT_EQ(right->GetGlobalRect(), Rect2(44, 0, 10, 30));
    EXPECT_EQ(below->GetGlobalRect(), Rect2(0, 34, 54, 5));
}

// Both arrays are indexed by the numeric value of Control::Side, in the order left, top, right,
// bottom. A side lies at anchor * parent extent + offset: pinned to the right, the left side is at
// 200 - 50 = 150 and the right side at 200.
struct AnchorCase {
    std::string name;
    float anchors[4];
    float offsets[4];
    bool inCanvas;
    Vector2 minimum;
    Rect2 expected;
};

TEST_F(ContainerTest, AnchorsPlaceSidesInTheParent) {
    const std::vector<AnchorCase> cases = {
        {"full rect", {0, 0, 1, 1}, {0, 0, 0, 0}, false, {}, {0, 0, 200, 100}},
        {"full rect with margins", {0, 0, 1, 1}, {10, 5, -10, -5}, false, {}, {10, 5, 180, 90}},
        {"pinned to the right", {1, 0, 1, 0}, {-50, 0, 0, 20}, false, {}, {150, 0, 50, 20}},
        {"centred on the canvas",
         {0.5f, 0.5f, 0.5f, 0.5f},
         {-25, -10, 25, 10},
         true,
         {},
         {500, 290, 50, 20}},
        {"minimum size wins", {0, 0, 0, 0}, {0, 0, 5, 5}, false, {20, 10}, {0, 0, 20, 10}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = ui->CreateChild<Control>();
        parent->SetSize({200, 100});
        // Directly under the layer there is no parent control, so the anchors refer to the canvas:
        // 0.5 * 1050 - 25 = 500 and 0.5 * 600 - 10 = 290.
        Control* control = c.inCanvas ? ui->CreateChild<Control>() : parent->CreateChild<Control>();
        for (int side = 0; side < 4; ++side) {
            control->SetAnchor(static_cast<Control::Side>(side), c.anchors[side]);
            control->SetOffset(static_cast<Control::Side>(side), c.offsets[side]);
        }
        control->SetCustomMinimumSize(c.minimum);
        EXPECT_EQ(control->GetRect(), c.expected);
        ui->RemoveChild(parent);
        // Removing the parent already took the control with it in the other cases.
        if (c.inCanvas) ui->RemoveChild(control);
    }
}

TEST_F(ContainerTest, AnchoredChildFollowsItsParentAndKeepsSizeWhenMoved) {
    auto* parent = ui->CreateChild<Control>();
    parent->SetSize({200, 100});
    auto* child = parent->CreateChild<Control>();
    child->SetAnchorsFullRect();
    parent->SetSize({400, 50});
    EXPECT_EQ(child->GetRect(), Rect2(0, 0, 400, 50));
    // Moving has to shift opposite sides together: the child keeps its 400 by 50 size even though
    // it now reaches past the parent.
    child->SetPosition({10, 10});
    EXPECT_EQ(child->GetRect(), Rect2(10, 10, 400, 50));
}

TEST_F(ContainerTest, GlobalPositionGoesThroughParentTransforms) {
    ui->SetOffset({1000, 0});  // the layer's offset is not part of its global space
    auto* parent = ui->CreateChild<Control>();
    parent->SetPosition({100, 50});
    parent->SetScale({2, 2});
    auto* child = parent->CreateChild<Control>();
    child->SetSize({10, 5});
    // The parent maps a local point p to (100, 50) + 2 * p, so the setter must invert that: (300 -
    // 100) / 2 = 100 and (150 - 50) / 2 = 50. The scale also doubles the global size to 20 by 10,
    // while the layer's 1000 shows up in the screen transform alone.
    child->SetGlobalPosition({300, 150});
    EXPECT_EQ(child->GetPosition(), Vector2(100, 50));
    EXPECT_EQ(child->GetGlobalPosition(), Vector2(300, 150));
    EXPECT_EQ(child->GetGlobalRect(), Rect2(300, 150, 20, 10));
    EXPECT_EQ(child->GetScreenTransform().origin, Vector2(1300, 150));
}

// Puts 200 high content in a view 50 high, with the button starting far below the visible part.
class ScrollTest : public ContainerTest {
protected:
    void SetUp() override {
        scroll = ui->CreateChild<ScrollContainer>();
        scroll->SetRect({10, 10, 100, 50});
        content = AddChild(scroll, {100, 200});
        // Keeps the content itself from taking the clicks meant for the button.
        content->SetMouseFilter(Control::MouseFilter::Ignore);
        button = content->CreateChild<Button>();
        button->SetRect({0, 120, 100, 30});
        button->pressed.Connect([this] { ++pressed; });
    }

    ScrollContainer* scroll = nullptr;
    Control* content = nullptr;
    Button* button = nullptr;
    int pressed = 0;
};

TEST_F(ScrollTest, ScrollOffsetStaysInsideTheContent) {
    EXPECT_EQ(scroll->GetContentSize(), Vector2(100, 200));
    // The vertical limit is 200 - 50 = 150. The content is exactly as wide as the view, so the
    // horizontal limit is 0 and the 30 is dropped.
    scroll->ScrollTo({30, 500});
    EXPECT_EQ(scroll->GetScrollOffset(), Vector2(0, 150));
    EXPECT_EQ(content->GetPosition(), Vector2(0, -150));
    scroll->ScrollTo({-5, -5});
    EXPECT_EQ(scroll->GetScrollOffset(), Vector2(0, 0));
    EXPECT_EQ(content->GetSize(), Vector2(100, 200));
}

TEST_F(ScrollTest, OnlyTheVisiblePartTakesClicks) {
    // Unscrolled, the button spans y 130 to 160 on screen, so this point is over it but outside
    // the view, which ends at 60. Scrolling by 100 brings it to 30 to 60, where a click at 40
    // lands.
    EXPECT_FALSE(Click({50, 140}));  // the button is below the visible part
    EXPECT_EQ(pressed, 0);
    scroll->ScrollTo({0, 100});
    EXPECT_TRUE(Click({50, 40}));
    EXPECT_EQ(pressed, 1);
}

TEST_F(ScrollTest, ChildrenDrawClippedToTheContainer) {
    scroll->ScrollTo({0, 100});
    GuiTestCanvas canvas;
    tree.Draw(canvas);
    using K = GuiTestCanvas::Kind;
    const auto rects = canvas.Of(K::Rect);
    ASSERT_FALSE(rects.empty());
    // The bar's height is 50 * 50 / 200 = 12.5 and its top is 10 + 50 * 100 / 200 = 35. It sits
    // against the right edge, at 110 - 4 = 106.
    EXPECT_EQ(rects[0].rect, Rect2(106, 35, 4, 12.5f));  // the scroll bar: a quarter, halfway
    std::vector<K> buttonCalls;
    bool inButton = false;
    for (const auto& call : canvas.calls) {
        if (call.kind == K::PushClip) {
            EXPECT_EQ(call.rect, Rect2(10, 10, 100, 50));
            inButton = true;
            // Starting afresh at each PushClip leaves the calls of the last clipped item in the
            // list. PopClip is recorded before the flag is cleared, so the list includes it.
            buttonCalls.clear();
        }
        if (inButton) buttonCalls.push_back(call.kind);
        if (call.kind == K::PopClip) inButton = false;
    }
    // The last clipped item is the button: box, border, then the clip ends.
    EXPECT_THAT(buttonCalls, ::testing::ElementsAre(K::PushClip, K::Rect, K::Rect, K::PopClip));
}

}  // namespace
}  // namespace engine
