/*
 * Checks how the ready-made controls react to the mouse, keep their values and draw themselves. A
 * typical test adds a control to a canvas layer, sends pointer events through the tree's GUI
 * input, and compares the signals received or the calls recorded by a test canvas with a table
 * row. Controls are removed between rows so that they neither take the next row's events nor add
 * to its drawing. The value snapping and fill rectangle tests work without a scene tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/CanvasLayer.h"
#include "engine/core/CheckBox.h"
#include "engine/core/FillMode.h"
#include "engine/core/HSlider.h"
#include "engine/core/Label.h"
#include "engine/core/ProgressBar.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SpinBox.h"
#include "engine/core/TextureButton.h"
#include "engine/core/TextureProgressBar.h"
#include "engine/core/TextureRect.h"
#include "tests/engine/core/GuiTestCanvas.h"

namespace engine {
namespace {

using guitest::GuiTestCanvas;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The path doubles as a label: tests read it back from a recorded draw call to tell which texture
// was used.
std::shared_ptr<const Texture> MakeTexture(std::string path, int width, int height) {
    return std::make_shared<const Texture>(std::move(path), Vector2i{width, height});
}

class ControlsTest : public ::testing::Test {
protected:
    // The layer is not shifted, so the rectangle given here is also where the control is clicked
    // and drawn. The layer owns the control.
    template <class T>
    T* Add(Rect2 rect) {
        T* control = ui->CreateChild<T>();
        control->SetRect(rect);
        return control;
    }
    bool Send(const InputEvent& event) { return tree.GetGui().HandleEvent(tree.GetRoot(), event); }
    bool Move(Vector2 at) { return Send(InputEvent::Motion(at)); }
    bool Press(Vector2 at) { return Send(InputEvent::Button(MouseButton::Left, true, at)); }
    bool Release(Vector2 at) { return Send(InputEvent::Button(MouseButton::Left, false, at)); }
    // Moves first, so that the control under the pointer is hovered before the press. The release
    // is sent whether or not the press was handled.
    bool Click(Vector2 at) {
        Move(at);
        const bool down = Press(at);
        return Release(at) && down;
    }
    // Draws the whole tree on a fresh canvas, so the result holds the calls of this one frame.
    GuiTestCanvas Render() {
        GuiTestCanvas canvas;
        tree.Draw(canvas);
        return canvas;
    }

    SceneTree tree;
    CanvasLayer* ui = tree.GetRoot()->CreateChild<CanvasLayer>("UI");
};

// The last three fields are the expected numbers of pressed, buttonDown and buttonUp signals.
struct ClickCase {
    std::string name;
    Vector2 press;
    std::vector<Vector2> moves;
    Vector2 release;
    bool disableWhileHeld;
    int pressed;
    int down;
    int up;
};

// A press captures the button: letting go elsewhere still emits buttonUp, but pressed needs the
// pointer back over the button. A press that began outside gives no signals at all, even when
// released over it. Disabling a held button cancels the press, so buttonUp stays at 0.
TEST_F(ControlsTest, ButtonFiresOnReleaseOverIt) {
    const std::vector<ClickCase> cases = {
        {"release over it", {50, 20}, {}, {60, 30}, false, 1, 1, 1},
        {"release outside", {50, 20}, {{300, 300}}, {300, 300}, false, 0, 1, 1},
        {"out and back before the release",
         {50, 20},
         {{300, 300}, {50, 20}},
         {50, 20},
         false,
         1,
         1,
         1},
        {"press outside, release over it", {300, 300}, {{50, 20}}, {50, 20}, false, 0, 0, 0},
        {"disabled while held", {50, 20}, {}, {50, 20}, true, 0, 1, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = Add<Button>({0, 0, 100, 40});
        int pressed = 0, down = 0, up = 0;
        button->pressed.Connect([&pressed] { ++pressed; });
        button->buttonDown.Connect([&down] { ++down; });
        button->buttonUp.Connect([&up] { ++up; });
        Move(c.press);
        Press(c.press);
        // Has to fall between press and release, as it is the held state that disabling must end.
        if (c.disableWhileHeld) button->SetDisabled(true);
        for (Vector2 at : c.moves) Move(at);
        Release(c.release);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(down, c.down);
        EXPECT_EQ(up, c.up);
        // The handlers hold references to this iteration's counters, so the button is removed
        // before they go out of scope.
        ui->RemoveChild(button);
    }
}

TEST_F(ControlsTest, DisabledButtonTakesTheClickAndDoesNothing) {
    auto* button = Add<TextureButton>({0, 0, 100, 40});
    button->SetToggleMode(true);
    button->SetDisabled(true);
    int signals = 0;
    button->pressed.Connect([&signals] { ++signals; });
    button->buttonDown.Connect([&signals] { ++signals; });
    button->toggled.Connect([&signals](bool) { ++signals; });
    // The click counts as handled although nothing happens, so a disabled button does not let it
    // through to what lies behind.
    EXPECT_TRUE(Click({50, 20}));
    EXPECT_EQ(signals, 0);
    EXPECT_FALSE(button->IsPressed());
    // The same click works once the button is enabled, which shows that the disabled state was
    // what stopped it.
    button->SetDisabled(false);
    EXPECT_TRUE(Click({50, 20}));
    EXPECT_TRUE(button->IsPressed());
}

// A pressed handler can rely on the new toggle state, because toggled is emitted first. Setting
// the state from code emits toggled without pressed, and setting the state it already has emits
// nothing.
TEST_F(ControlsTest, ToggleButtonFlipsBeforePressed) {
    auto* button = Add<TextureButton>({0, 0, 100, 40});
    button->SetToggleMode(true);
    std::vector<std::string> log;
    button->toggled.Connect([&log](bool on) { log.push_back(on ? "on" : "off"); });
    button->pressed.Connect([&log] { log.push_back("pressed"); });
    Click({50, 20});
    Click({50, 20});
    EXPECT_THAT(log, ElementsAre("on", "pressed", "off", "pressed"));
    log.clear();
    button->SetPressed(true);
    button->SetPressed(true);
    EXPECT_THAT(log, ElementsAre("on"));

    auto* plain = Add<Button>({0, 100, 100, 40});
    // Without toggle mode there is no lasting pressed state to set, so the call has no effect.
    plain->SetPressed(true);
    EXPECT_FALSE(plain->IsPressed());
}

TEST_F(ControlsTest, CheckBoxToggles) {
    auto* box = Add<CheckBox>({0, 0, 100, 20});
    std::vector<bool> toggles;
    box->toggled.Connect([&toggles](bool on) { toggles.push_back(on); });
    Click({5, 10});
    EXPECT_TRUE(box->IsPressed());
    Click({5, 10});
    EXPECT_FALSE(box->IsPressed());
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

struct TextureCase {
    std::string name;
    bool hover, pressed, disabled;      // which optional textures exist (normal always)
    std::vector<std::string> expected;  // drawn at: rest, hover, held, disabled, toggled on
};

// Draws one button in five states and notes the texture used each time. A missing pressed texture
// falls back to hover and then to normal, and a missing hover or disabled texture falls back to
// normal.
TEST_F(ControlsTest, TextureButtonDrawsTheTextureOfItsState) {
    const std::vector<TextureCase> cases = {
        {"all textures", true, true, true, {"n", "h", "p", "d", "p"}},
        {"normal only", false, false, false, {"n", "n", "n", "n", "n"}},
        {"pressed falls back to hover", true, false, false, {"n", "h", "h", "n", "h"}},
    };
    for (const TextureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A tree per case starts without any hover or press left from the case before.
        SceneTree caseTree;
        auto* layer = caseTree.GetRoot()->CreateChild<CanvasLayer>();
        auto* button = layer->CreateChild<TextureButton>();
        button->SetPosition({10, 10});
        button->SetTextureNormal(MakeTexture("n", 32, 16));
        if (c.hover) button->SetTextureHover(MakeTexture("h", 32, 16));
        if (c.pressed) button->SetTexturePressed(MakeTexture("p", 32, 16));
        if (c.disabled) button->SetTextureDisabled(MakeTexture("d", 32, 16));
        // No size was set: it comes from the normal texture.
        EXPECT_EQ(button->GetSize(), Vector2(32, 16));
        auto send = [&](InputEvent event) {
            caseTree.GetGui().HandleEvent(caseTree.GetRoot(), event);
        };
        std::vector<std::string> drawn;
        // The ASSERT leaves this lambda, not the test, and needs it to return void. A failed draw
        // therefore adds no entry, and the comparison at the end fails too.
        auto draw = [&] {
            GuiTestCanvas canvas;
            caseTree.Draw(canvas);
            ASSERT_EQ(canvas.calls.size(), 1u);
            EXPECT_EQ(canvas.calls[0].rect, Rect2(10, 10, 32, 16));
            drawn.push_back(canvas.calls[0].texture->Path());
        };
        draw();
        send(InputEvent::Motion({20, 20}));
        draw();
        send(InputEvent::Button(MouseButton::Left, true, {20, 20}));
        draw();
        // Let go first, so that the next frame shows a disabled button that is not also held.
        send(InputEvent::Button(MouseButton::Left, false, {20, 20}));
        button->SetDisabled(true);
        draw();
        button->SetDisabled(false);
        button->SetToggleMode(true);
        button->SetPressed(true);
        // With the pointer away, an "h" in the last entry can come from the pressed fallback alone
        // and not from hovering.
        send(InputEvent::Motion({500, 500}));
        draw();
        EXPECT_EQ(drawn, c.expected);
    }
}

TEST_F(ControlsTest, TextureButtonWithoutTexturesDrawsNothing) {
    Add<TextureButton>({0, 0, 50, 50});
    EXPECT_THAT(Render().calls, IsEmpty());
}

// The positions are x coordinates. The slider is 100 wide with values from 0 to 100, so x and the
// resulting value are the same number.
struct DragCase {
    std::string name;
    float press;
    std::vector<float> moves;
    float release;
    bool changed;
    double value;
    int valueChanges;
};

// dragEnded compares the final value with the one before the press, not whether anything moved in
// between. Going from 50 to 90 and back makes two value changes yet ends unchanged, while a press
// at 20 ends changed, because the jump itself counts.
TEST_F(ControlsTest, SliderDragReportsWhetherTheValueChanged) {
    const std::vector<DragCase> cases = {
        {"press on the grabber and let go", 50, {}, 50, false, 50, 0},
        {"drag to 80", 50, {65, 80}, 80, true, 80, 2},
        {"press jumps to the pointer", 20, {}, 20, true, 20, 1},
        {"away and back to the start", 50, {90, 50}, 50, false, 50, 2},
        {"past the end clamps and stays captured", 50, {180}, 180, true, 100, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slider = Add<HSlider>({0, 0, 100, 20});
        slider->SetValue(50);
        std::vector<std::string> log;
        int valueChanges = 0;
        slider->dragStarted.Connect([&log] { log.push_back("started"); });
        slider->dragEnded.Connect(
            [&log](bool changed) { log.push_back(changed ? "ended changed" : "ended unchanged"); });
        slider->valueChanged.Connect([&valueChanges](double) { ++valueChanges; });
        EXPECT_TRUE(Press({c.press, 10}));
        EXPECT_TRUE(slider->IsDragging());
        for (float x : c.moves) Move({x, 10});
        // The release at x = 180 is outside the slider but is still handled, since the drag keeps
        // the mouse captured.
        EXPECT_TRUE(Release({c.release, 10}));
        EXPECT_FALSE(slider->IsDragging());
        EXPECT_THAT(log, ElementsAre("started", c.changed ? "ended changed" : "ended unchanged"));
        EXPECT_DOUBLE_EQ(slider->GetValue(), c.value);
        EXPECT_EQ(valueChanges, c.valueChanges);
        ui->RemoveChild(slider);
    }
}

struct SpinCase {
    std::string name;
    double step;
    double start;
    Vector2 click;
    double value;
};

// The arrows are at the right end, up in the top half and down in the bottom half, so with a
// height of 20 y = 5 steps up and y = 15 steps down. A step of 0 would leave the arrows without
// effect, so they then move by 1.
TEST_F(ControlsTest, SpinBoxArrowsStepTheValue) {
    const std::vector<SpinCase> cases = {
        {"up arrow", 1, 5, {75, 5}, 6},       {"down arrow", 1, 5, {75, 15}, 4},
        {"text area", 1, 5, {20, 10}, 5},     {"up at the maximum", 1, 10, {75, 5}, 10},
        {"half steps", 0.5, 5, {75, 5}, 5.5}, {"no step moves by one", 0, 5, {75, 15}, 4},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spin = Add<SpinBox>({0, 0, 80, 20});
        spin->SetMax(10);
        spin->SetStep(c.step);
        spin->SetValue(c.start);
        std::vector<double> changes;
        spin->valueChanged.Connect([&changes](double v) { changes.push_back(v); });
        EXPECT_TRUE(Click(c.click));
        EXPECT_DOUBLE_EQ(spin->GetValue(), c.value);
        // valueChanged reports real changes: an up click at the maximum is handled but emits
        // nothing.
        EXPECT_EQ(changes.size(), c.value != c.start ? 1u : 0u);
        ui->RemoveChild(spin);
    }
}

TEST_F(ControlsTest, SpinBoxShowsTheDecimalsOfItsStep) {
    auto* spin = Add<SpinBox>({0, 0, 80, 20});
    spin->SetStep(0.25);
    spin->SetValue(2.5);
    const auto texts = Render().Of(GuiTestCanvas::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // A step of 0.25 has two decimals, so 2.5 is padded to match.
    EXPECT_EQ(texts[0].text, "2.50");
}

struct RangeCase {
    std::string name;
    double min, max, step, input, expected;
};

// Steps are counted from the minimum: with minimum 10 and step 4, the input 17 is 1.75 steps up,
// which rounds to 2 and gives 18. With step 3 and maximum 10, the top value is 9, as 12 would lie
// outside. Step 0 turns snapping off.
TEST(RangeTest, ValueIsSnappedAndClamped) {
    const std::vector<RangeCase> cases = {
        {"rounds down", 0, 100, 1, 42.4, 42},
        {"rounds half up", 0, 100, 1, 42.5, 43},
        {"below the minimum", 0, 100, 1, -5, 0},
        {"above the maximum", 0, 100, 1, 150, 100},
        {"steps count from the minimum", 10, 20, 4, 17, 18},
        {"snapping never passes the maximum", 0, 10, 3, 10, 9},
        {"step 0 keeps any value", 0, 1, 0, 0.123, 0.123},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Range range;
        range.SetMin(c.min);
        range.SetMax(c.max);
        range.SetStep(c.step);
        // Set last, so that the input meets the final bounds and step.
        range.SetValue(c.input);
        EXPECT_DOUBLE_EQ(range.GetValue(), c.expected);
    }
}

// Lowering the maximum to 50 pulls the value down from 80 and emits once. Raising it to 60 does
// not bring the old value back, so there is no second signal and the ratio is 50 / 60.
TEST(RangeTest, MovingABoundPastTheValueEmitsTheChange) {
    Range range;
    range.SetValue(80);
    std::vector<double> changes;
    range.valueChanged.Connect([&changes](double v) { changes.push_back(v); });
    range.SetMax(50);
    range.SetMax(60);
    EXPECT_THAT(changes, ElementsAre(50));
    EXPECT_DOUBLE_EQ(range.GetRatio(), 50.0 / 60.0);
}

struct AlignCase {
    Label::HorizontalAlignment horizontal;
    Label::VerticalAlignment vertical;
    Vector2 at;
};

// The free space is 200 - 32 = 168 across and 50 - 16 = 34 down. Centred text gets half of each,
// 10 + 84 = 94 and 20 + 17 = 37; right and bottom get all of it, 178 and 54.
TEST_F(ControlsTest, LabelPlacesItsTextByAlignment) {
    using H = Label::HorizontalAlignment;
    using V = Label::VerticalAlignment;
    const std::vector<AlignCase> cases = {
        {H::Left, V::Top, {10, 20}},
        {H::Center, V::Center, {94, 37}},
        {H::Right, V::Bottom, {178, 54}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal));
        auto* label = Add<Label>({10, 20, 200, 50});
        label->SetText("abcd");  // 32 x 16 on the test canvas
        label->SetHorizontalAlignment(c.horizontal);
        label->SetVerticalAlignment(c.vertical);
        const auto texts = Render().Of(GuiTestCanvas::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rect.position, c.at);
        ui->RemoveChild(label);
    }
}

TEST_F(ControlsTest, LabelTakesItsParentsModulateAndIgnoresTheMouse) {
    auto* parent = Add<Control>({0, 0, 200, 100});
    // The parent lies under the label, so it must ignore the mouse too; otherwise it would take
    // the click and hide what the label does.
    parent->SetMouseFilter(Control::MouseFilter::Ignore);
    parent->SetModulate({1, 1, 1, 0.5f});
    auto* label = parent->CreateChild<Label>();
    label->SetSize({200, 100});
    label->SetText("x");
    label->SetFontColor({1, 0, 0});
    const auto texts = Render().Of(GuiTestCanvas::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The font colour is multiplied by the parent's modulate, which here halves the alpha.
    EXPECT_EQ(texts[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(Click({10, 10}));
}

struct FillCase {
    FillMode mode;
    float ratio;
    Rect2 expected;
};

// The filled part stays attached to the side it starts from. From the right, a quarter of 100 is
// 25, so it begins at 110 - 25 = 85; from the bottom it begins at 70 - 12.5 = 57.5. The ratio is
// clamped to 0 to 1, so -1 leaves a strip of no width at the right edge, 110.
TEST(FillRectTest, CoversTheFilledPartFromItsSide) {
    const Rect2 bar{10, 20, 100, 50};
    const std::vector<FillCase> cases = {
        {FillMode::LeftToRight, 0.25f, {10, 20, 25, 50}},
        {FillMode::RightToLeft, 0.25f, {85, 20, 25, 50}},
        {FillMode::TopToBottom, 0.25f, {10, 20, 100, 12.5f}},
        {FillMode::BottomToTop, 0.25f, {10, 57.5f, 100, 12.5f}},
        {FillMode::LeftToRight, 1.5f, bar},
        {FillMode::RightToLeft, -1.0f, {110, 20, 0, 50}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(FillRect(bar, c.ratio, c.mode), c.expected);
    }
}

TEST_F(ControlsTest, TextureProgressBarDrawsThePartOfTheProgressTexture) {
    // The empty rectangle lets the bar take its size from the textures.
    auto* bar = Add<TextureProgressBar>({0, 0, 0, 0});
    bar->SetTextureUnder(MakeTexture("under", 100, 20));
    bar->SetTextureProgress(MakeTexture("progress", 100, 20));
    bar->SetFillMode(FillMode::RightToLeft);
    bar->SetMax(60);
    bar->SetValue(30.5);
    EXPECT_EQ(bar->GetSize(), Vector2(100, 20));
    const auto drawn = Render().Of(GuiTestCanvas::Kind::TextureRect);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].texture->Path(), "under");
    EXPECT_EQ(drawn[0].rect, Rect2(0, 0, 100, 20));
    EXPECT_EQ(drawn[1].texture->Path(), "progress");
    // About 50.8 pixels, not rounded to whole ones. Source and target are the same part, so the
    // picture is uncovered from the right and not squeezed into the filled width.
    const float filled = 100.0f * 30.5f / 60.0f;
    EXPECT_EQ(drawn[1].source, Rect2(100 - filled, 0, filled, 20));
    EXPECT_EQ(drawn[1].rect, Rect2(100 - filled, 0, filled, 20));
}

TEST_F(ControlsTest, ProgressBarFillsInProportion) {
    auto* bar = Add<ProgressBar>({10, 10, 200, 10});
    bar->SetMax(4);
    bar->SetValue(1);
    bar->SetFillMode(FillMode::LeftToRight);
    const auto rects = Render().Of(GuiTestCanvas::Kind::Rect);
    ASSERT_EQ(rects.size(), 3u);  // track, fill, border
    // The value 1 of 4 fills a quarter of the width, 200 / 4 = 50. The fill is found by its place
    // in the drawing order, after the track.
    EXPECT_EQ(rects[1].rect, Rect2(10, 10, 50, 10));
}

struct StretchCase {
    TextureRect::StretchMode mode;
    Rect2 expected;
};

// The picture is 40 by 20 in a 100 by 100 control. Centred, it starts at (100 - 40) / 2 = 30 and
// (100 - 20) / 2 = 40. Keeping the aspect, the smaller scale, 100 / 40 = 2.5, decides: 100 by 50,
// starting at y = 25.
TEST_F(ControlsTest, TextureRectPlacesItsPictureByStretchMode) {
    using S = TextureRect::StretchMode;
    const std::vector<StretchCase> cases = {
        {S::Scale, {0, 0, 100, 100}},
        {S::Keep, {0, 0, 40, 20}},
        {S::KeepCentered, {30, 40, 40, 20}},
        {S::KeepAspectCentered, {0, 25, 100, 50}},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* picture = Add<TextureRect>({0, 0, 100, 100});
        picture->SetTexture(MakeTexture("p", 40, 20));
        picture->SetStretchMode(c.mode);
        // Flipping reaches the canvas as a flag, so the target and source rectangles stay the same
        // as without it.
        picture->SetFlipH(true);
        const auto drawn = Render().Of(GuiTestCanvas::Kind::TextureRect);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].rect, c.expected);
        EXPECT_EQ(drawn[0].source, Rect2(0, 0, 40, 20));
        EXPECT_TRUE(drawn[0].flipH);
        ui->RemoveChild(picture);
    }
}

}  // namespace
}  // namespace engine
