/*
 * Builds three bars with labels in the constructor and refreshes them from the owner's
 * CharacterInstance in Process. ShowBars feeds body health straight to ShowBar, while ShowArmorBar
 * first searches the armour list and hides its bar when no piece matches. The bars and labels are
 * child nodes made before ready, so the later steps use their pointers without null checks.
 */
#include "game/Component/Every/ShowInformationConponent/ShowInformationConponent.h"

#include <cstdio>

#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Character/CharacterInstance/CharacterInstance.h"
#include "game/Global/Global.h"

ShowInformationConponent::ShowInformationConponent(std::string name)
    : Component(std::move(name)) {
    hpProgressBar_ = CreateBar("HpProgressBar", "HpLabel", 0, hpLabel_);
    armorHpProgressBar_ = CreateBar("ArmorHpProgressBar", "ArmorHpLabel", 1, armorHpLabel_);
    frontArmorHpProgressBar_ =
        CreateBar("FrontArmorHpProgressBar", "FrontArmorHpLabel", 2, frontArmorHpLabel_);
}

// Scaled here already, so a mirrored owner's overlay is right before the first Process.
void ShowInformationConponent::ComponentReady() {
    FollowOwnerScale();
}

void ShowInformationConponent::Process(double /*delta*/) {
    const bool shown = Global::Get().debugShowInformation;
    SetVisible(shown);
    if (!shown)
        return;
    // Runs after the visibility check, so a hidden overlay costs nothing more, and again each
    // shown frame because the owner may turn round at any time.
    FollowOwnerScale();
    const BattleCharacter* character = GetOwnerCharacter();
    if (hpShow && character && character->instance) {
        ShowBars(*character->instance);
        return;
    }
    hpProgressBar_->Hide();
    armorHpProgressBar_->Hide();
    frontArmorHpProgressBar_->Hide();
}

engine::ProgressBar* ShowInformationConponent::CreateBar(const std::string& barName,
                                                         const std::string& labelName, int row,
                                                         engine::Label*& label) {
    auto* bar = CreateChild<engine::ProgressBar>(barName);
    // Rows step down by bar height plus gap: row 2 sits at y = -150 + 2 * (12 + 2) = -122.
    bar->SetPosition(kFirstBarPos + engine::Vector2{0.0f, row * (kBarSize.y + kBarGap)});
    bar->SetSize(kBarSize);
    bar->Hide();
    label = bar->CreateChild<engine::Label>(labelName);
    label->SetAnchorsFullRect();
    label->SetFontSize(kFontSize);
    label->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    label->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    return bar;
}

void ShowInformationConponent::FollowOwnerScale() {
    if (const engine::Node2D* owner = GetOwner())
        SetScale(owner->GetScale());
    SetRotation(0.0f);
}

void ShowInformationConponent::ShowBars(const CharacterInstance& instance) {
    ShowBar(*hpProgressBar_, *hpLabel_, instance.hp, instance.hpMax);
    ShowArmorBar(instance, ArmorConfig::ARMORTYPE::BODY, *armorHpProgressBar_, *armorHpLabel_);
    ShowArmorBar(instance, ArmorConfig::ARMORTYPE::FRONT, *frontArmorHpProgressBar_,
                 *frontArmorHpLabel_);
}

void ShowInformationConponent::ShowArmorBar(const CharacterInstance& instance,
                                            ArmorConfig::ARMORTYPE type, engine::ProgressBar& bar,
                                            engine::Label& label) {
    // The list is walked to its end, so with several pieces of one type the last one wins.
    const ArmorInstance* last = nullptr;
    for (const ArmorInstance& piece : instance.armorList) {
        if (piece.type == type)
            last = &piece;
    }
    if (last)
        ShowBar(bar, label, last->hp, last->hpMax);
    else
        bar.Hide();
}

void ShowInformationConponent::ShowBar(engine::ProgressBar& bar, engine::Label& label, float hp,
                                       float hpMax) {
    // Shown before the early return below, since a bar hidden meanwhile may come back with
    // unchanged numbers. An empty label forces the first text even if the new bar's value and
    // maximum already match.
    bar.Show();
    // The text is made only when the numbers change, not every frame.
    if (!label.GetText().empty() && bar.GetValue() == hp && bar.GetMax() == hpMax)
        return;
    bar.SetMax(hpMax);
    bar.SetValue(hp);
    char text[64];
    // %g drops trailing zeros, so 270 and 300 give "270/300" and 12.5 stays "12.5".
    std::snprintf(text, sizeof text, "%g/%g", static_cast<double>(hp), static_cast<double>(hpMax));
    label.SetText(text);
}
