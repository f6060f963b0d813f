#pragma once

#include <string>

#include "engine/core/Label.h"
#include "engine/core/ProgressBar.h"
#include "engine/core/Vector2.h"
#include "game/Character/ArmorConfig/ArmorConfig.h"
#include "game/Component/Component/Component.h"

class CharacterInstance;

// The debug health overlay over a character: body health and, when worn, the last body armour
// and the last front armour piece, each a bar with "hp/hpMax". It shows only while
// Global.debugShowInformation is on, and the bars only with `hpShow`.
//
// It takes the owner's scale on itself, so on a mirrored owner the two flips cancel and the
// text reads the right way round.
class ShowInformationConponent : public Component {
public:
    static constexpr engine::Vector2 kBarSize{70.0f, 12.0f};
    // Top-left of the health bar over the owner's feet; the armour bars follow below it.
    static constexpr engine::Vector2 kFirstBarPos{-35.0f, -150.0f};
    static constexpr float kBarGap = 2.0f;
    static constexpr int kFontSize = 10;

    explicit ShowInformationConponent(std::string name = "ShowInformationConponent");

    bool hpShow = false;

    engine::ProgressBar* GetHpProgressBar() const { return hpProgressBar_; }
    engine::Label* GetHpLabel() const { return hpLabel_; }
    engine::ProgressBar* GetArmorHpProgressBar() const { return armorHpProgressBar_; }
    engine::Label* GetArmorHpLabel() const { return armorHpLabel_; }
    engine::ProgressBar* GetFrontArmorHpProgressBar() const { return frontArmorHpProgressBar_; }
    engine::Label* GetFrontArmorHpLabel() const { return frontArmorHpLabel_; }

protected:
    void ComponentReady() override;
    void Process(double delta) override;

private:
    // A bar at row `row` with its label laid over it.
    engine::ProgressBar* CreateBar(const std::string& barName, const std::string& labelName,
                                   int row, engine::Label*& label);
    void FollowOwnerScale();
    void ShowBars(const CharacterInstance& instance);
    void ShowArmorBar(const CharacterInstance& instance, ArmorConfig::ARMORTYPE type,
                      engine::ProgressBar& bar, engine::Label& label);
    static void ShowBar(engine::ProgressBar& bar, engine::Label& label, float hp, float hpMax);

    engine::ProgressBar* hpProgressBar_ = nullptr;
    engine::Label* hpLabel_ = nullptr;
    engine::ProgressBar* armorHpProgressBar_ = nullptr;
    engine::Label* armorHpLabel_ = nullptr;
    engine::ProgressBar* frontArmorHpProgressBar_ = nullptr;
    engine::Label* frontArmorHpLabel_ = nullptr;
};
