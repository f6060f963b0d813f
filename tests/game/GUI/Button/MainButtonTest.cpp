/*
 * Puts a MainButton into the fixture's running scene and checks its label, its click sound and
 * what it draws. The tree owns each button, so the tests keep raw pointers, and stepping the tree
 * is what applies layout and queued input. Sound is judged from the recorded audio log, drawing
 * from a canvas that records shapes.
 */
#include <gtest/gtest.h>

#include "engine/core/InputEvent.h"
#include "game/GUI/Button/MainButton/MainButton.h"
#include "tests/engine/core/GuiTestCanvas.h"
#include "tests/game/Services/ServicesFixture.h"

namespace {

class MainButtonTest : public ServicesFixture {
protected:
    // Without text the button keeps its own default, which the label test expects to be "Test".
    MainButton* AddButton(engine::Vector2 pos, engine::Vector2 size, const char* text = nullptr) {
        auto button = std::make_unique<MainButton>();
        button->SetPosition(pos);
        button->SetSize(size);
        if (text)
            button->text = text;
        return tree.GetCurrentScene()->AddChild(std::move(button));
    }
    // Press and release each get a frame of their own, so the button sees a held state in between.
    void Click(engine::Vector2 at) {
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, at));
        tree.Step(kFrame);
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, at));
        tree.Step(kFrame);
    }
};

TEST_F(MainButtonTest, LabelShowsTheTextAndTakesItsPlaceAfterALayoutDelay) {
    MainButton* fallback = AddButton({40.0f, 30.0f}, {160.0f, 44.0f});
    MainButton* named = AddButton({300.0f, 30.0f}, {100.0f, 36.0f}, "Menu");
    EXPECT_EQ(fallback->GetTextLabel()->GetName(), "TextLabel");
    EXPECT_EQ(fallback->GetTextLabel()->GetText(), "Test");
    EXPECT_EQ(named->GetTextLabel()->GetText(), "Menu");
    // The size is still zero here because no frame has run since the button was added.
    EXPECT_EQ(fallback->GetTextLabel()->GetSize(), engine::Vector2{});

    tree.Step(kFrame);
    // The label is inset by 10 on the left and right and keeps the full height: 160 - 20 = 140
    // wide, starting at 40 + 10 = 50.
    EXPECT_EQ(fallback->GetTextLabel()->GetSize(), (engine::Vector2{140.0f, 44.0f}));
    EXPECT_EQ(fallback->GetTextLabel()->GetGlobalPosition(), (engine::Vector2{50.0f, 30.0f}));
    EXPECT_EQ(named->GetTextLabel()->GetSize(), (engine::Vector2{80.0f, 36.0f}));
    EXPECT_EQ(named->GetTextLabel()->GetGlobalPosition(), (engine::Vector2{310.0f, 30.0f}));
}

TEST_F(MainButtonTest, ClickPlaysTheClickSound) {
    AddButton({40.0f, 30.0f}, {160.0f, 44.0f});
    tree.Step(kFrame);
    // The label lets the click through to the button.
    Click({120.0f, 50.0f});
    // Stops the test before back() is called on an empty log.
    ASSERT_FALSE(Recording().GetLog().empty());
    EXPECT_EQ(Recording().GetLog().back().file,
              std::string(kDataRoot) + "/" + MainButton::kClickSound);
    EXPECT_EQ(Recording().GetLog().back().bus, engine::AudioBus::Sfx);
}

TEST_F(MainButtonTest, WithoutAPictureItDrawsAPanel) {
    MainButton* button = AddButton({40.0f, 30.0f}, {160.0f, 44.0f});
    engine::guitest::GuiTestCanvas canvas;
    tree.Draw(canvas);
    const auto rects = canvas.Of(engine::guitest::GuiTestCanvas::Kind::Rect);
    ASSERT_FALSE(rects.empty());
    // The first rectangle drawn has to be the filled background covering the whole button.
    EXPECT_TRUE(rects.front().filled);
    EXPECT_EQ(rects.front().rect.position, button->GetGlobalPosition());
    EXPECT_EQ(rects.front().rect.size, button->GetSize());
}

}  // namespace
