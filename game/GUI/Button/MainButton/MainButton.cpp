/*
 * Makes a picture button that carries a centred label and clicks when pressed. The constructor
 * creates the label, Ready copies the public text into it, and a delayed coroutine then fits it to
 * the button.
 */
#include "game/GUI/Button/MainButton/MainButton.h"

#include "engine/core/SceneTree.h"
#include "game/AudioManager/AudioManager.h"

MainButton::MainButton(std::string name) : ParseTextureButton(std::move(name)) {
    textLabel_ = CreateChild<engine::Label>("TextLabel");
    textLabel_->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    textLabel_->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    textLabel_->SetMouseFilter(engine::Control::MouseFilter::Ignore);
    pressed.Connect(this, &MainButton::ButtonPressed);
}

void MainButton::ButtonPressed() {
    AudioManager::Get().AudioPlay(kClickSound, AudioManager::kSfxBus);
}

void MainButton::Ready() {
    // The text is read once, here; later changes have to go through GetTextLabel.
    textLabel_->SetText(text);
    StartCoroutine(Layout());
}

engine::Task MainButton::Layout() {
    co_await GetTree()->CreateTimer(kLayoutDelay);
    // A button 160 px wide gets a label 140 px wide, starting 10 px in.
    textLabel_->SetSize(GetSize() - engine::Vector2{2.0f * kMargin, 0.0f});
    textLabel_->SetGlobalPosition(GetGlobalPosition() + engine::Vector2{kMargin, 0.0f});
}
