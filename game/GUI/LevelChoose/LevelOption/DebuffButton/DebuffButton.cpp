/*
 * Implements a button that offers one debuff and reports what the player does with it. Init gives
 * it the config, and from then on a press or the mouse entering sends that same config out through
 * choose or enter. The button doesn't know the slots or the information text; the listener decides
 * what happens. The lock and the finish mark are set from outside and don't depend on each other.
 */
#include "game/GUI/LevelChoose/LevelOption/DebuffButton/DebuffButton.h"

#include "game/GameServices/GameServices.h"

namespace {

constexpr engine::Vector2 kFinishSize{26.0f, 28.0f};
constexpr int kFontSize = 15;
constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f};

}  // namespace

DebuffButton::DebuffButton() : ParseTextureButton("DebuffButton") {
    SetCustomMinimumSize(kSize);
    debuffLabel_ = CreateChild<engine::Label>("DebuffLabel");
    debuffLabel_->SetRect({{}, kSize});
    debuffLabel_->SetFontSize(kFontSize);
    debuffLabel_->SetFontColor(kTextColor);
    debuffLabel_->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    debuffLabel_->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    finish_ = CreateChild<engine::TextureRect>("Finish");
    // Puts the mark in the top right corner: 150 - 26 gives x = 124, with y at 0.
    finish_->SetRect({{kSize.x - kFinishSize.x, 0.0f}, kFinishSize});
    finish_->SetTexture(GameServices::Get().Textures().Load(kFinishTexture));
    finish_->Hide();
    SetSize(kSize);
    lockMark_ = LockMark::Add(*this, kUnlockHint);
    pressed.Connect(this, &DebuffButton::Choose);
    mouseEntered.Connect(this, &DebuffButton::Enter);
}

// Needs a non-null config. The name is read through the member because newConfig has been moved
// from; a config without a picture leaves the current one in place.
void DebuffButton::Init(std::shared_ptr<LevelDebuffConfig> newConfig) {
    config = std::move(newConfig);
    debuffLabel_->SetText(config->debuffName);
    if (!config->texture.empty())
        SetTextureNormal(GameServices::Get().Textures().Load(config->texture));
}

void DebuffButton::Lock(bool locked) {
    lockMark_->SetLocked(locked);
}

void DebuffButton::Finish(bool on) {
    finish_->SetVisible(on);
}

void DebuffButton::Choose() {
    // Sends the shared pointer itself, as LevelOption recognises a debuff by comparing pointers.
    choose.Emit(config);
}

void DebuffButton::Enter() {
    enter.Emit(config);
}
