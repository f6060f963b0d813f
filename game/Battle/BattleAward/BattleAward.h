#pragma once

#include <string>
#include <string_view>

#include "engine/core/BaseButton.h"
#include "engine/core/Node2D.h"

// What a won battle drops: a card showing the award. Clicking it leads back to the level
// choice when that scene is registered; until then the card just stays on the lawn.
class BattleAward : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Battle/BattleAward/BattleAward";
    static constexpr std::string_view kLevelChooseScene = "Scene/LevelChoose/LevelChooseScene";
    static constexpr engine::Vector2 kSize{160.0f, 90.0f};
    static constexpr int kFontSize = 18;

    explicit BattleAward(std::string name = "BattleAward");

    // The text of what was won; may be empty.
    std::string award;

    void Init(const std::string& newAward);
    // Leads back to the level choice, once.
    void Take();
    bool IsTaken() const { return taken_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

private:
    engine::BaseButton* button_ = nullptr;
    bool taken_ = false;
};
