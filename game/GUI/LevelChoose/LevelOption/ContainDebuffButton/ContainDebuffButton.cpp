/*
 * Implements a slot that is either filled by Init or emptied by Clear, and pressing it runs Clear
 * again. Both methods change config, label, picture and disabled state together, so a slot is
 * enabled exactly while it holds a debuff. LevelOption relies on that when it collects the chosen
 * debuffs.
 */
#include "game/GUI/LevelChoose/LevelOption/ContainDebuffButton/ContainDebuffButton.h"

#include "game/GUI/LevelChoose/LevelOption/DebuffButton/DebuffButton.h"
#include "game/GameServices/GameServices.h"

namespace {

constexpr int kFontSize = 15;
constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f};

}  // namespace

ContainDebuffButton::ContainDebuffButton(std::string name) : ParseTextureButton(std::move(name)) {
    SetCustomMinimumSize(DebuffButton::kSize);
    SetTextureDisabled(GameServices::Get().Textures().Load(kSlotTexture));
    debuffLabel_ = CreateChild<engine::Label>("DebuffLabel");
    debuffLabel_->SetRect({{}, DebuffButton::kSize});
    debuffLabel_->SetFontSize(kFontSize);
    debuffLabel_->SetFontColor(kTextColor);
    debuffLabel_->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    debuffLabel_->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    pressed.Connect(this, &ContainDebuffButton::Choose);
    // Comes last because it hides debuffLabel_, which has to exist by then; the slot thus starts
    // empty and disabled.
    Clear();
}

// Needs a non-null config, since its name is read at once; what the slot held before is replaced.
void ContainDebuffButton::Init(std::shared_ptr<LevelDebuffConfig> newConfig) {
    config = std::move(newConfig);
    debuffLabel_->SetText(config->debuffName);
    debuffLabel_->Show();
    // A debuff without a picture gets null rather than the picture already set, so its name stands
    // alone.
    SetTextureNormal(
        config->texture.empty() ? nullptr : GameServices::Get().Textures().Load(config->texture));
    SetDisabled(false);
}

void ContainDebuffButton::Clear() {
    debuffLabel_->Hide();
    config = nullptr;
    SetTextureNormal(nullptr);
    SetDisabled(true);
}

void ContainDebuffButton::Choose() {
    // Nobody is told of the change; LevelOption looks at the slots when it needs them.
    Clear();
}
