#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Control.h"
#include "engine/core/TextureRect.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"

// One flag of the flag meter, one per big round: a pole with its cloth at half height, raised
// when the big round is over.
class FlagMeterFlag : public engine::Control {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/GUI/BattleControl/FlagMeter/FlagMeterFlag";
    static constexpr const char* kPoleTexture = "Assets/Texture/GUI/FlagMeter/FlagMeterPole.png";
    static constexpr const char* kClothTexture = "Assets/Texture/GUI/FlagMeter/FlagMeterCloth.png";
    static constexpr engine::Vector2 kSize{22.0f, 28.0f};
    static constexpr float kRaise = 12.0f;
    static constexpr double kRaiseTime = 1.0;

    explicit FlagMeterFlag(std::string name = "FlagMeterFlag");

    // The pole and the cloth.
    engine::TextureRect* flagPartTexture = nullptr;
    engine::TextureRect* flagTexture = nullptr;

    // Raises the cloth kRaise px from where it stands.
    void Contact();

protected:
    engine::Vector2 GetContentMinimumSize() const override { return kSize; }

private:
    std::shared_ptr<engine::Tween> raiseTween_;
};
