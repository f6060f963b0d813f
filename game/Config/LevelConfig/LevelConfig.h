#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/BackgroundConfig/BackgroundConfig.h"
#include "game/Config/BigRoundConfig/BigRoundConfig.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"

// One level: start values, sky sun, lawn, limits, start events and the waves.
class LevelConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "LevelConfig";
    static constexpr float kSunDropTimeDefault = 10.0f;

    // -1 keeps the seed bank's own start values.
    int initSun = -1;
    int initExp = -1;
    bool sunDrop = true;
    // Seconds between sky suns.
    float sunDropTime = kSunDropTimeDefault;
    // Value of one sky sun.
    float sunDropNum = 25.0f;
    bool sunAutomaticCollect = true;
    std::shared_ptr<BackgroundConfig> background = std::make_shared<BackgroundConfig>();
    std::vector<std::shared_ptr<LevelLimitConfig>> limit;
    // Text of the level-name label.
    std::string name;
    std::vector<std::shared_ptr<LevelEventConfig>> event;
    // In play order, at least one.
    std::vector<std::shared_ptr<BigRoundConfig>> bigRound;
    // Seconds before the first wave.
    float startRoundTime = 20.0f;
    // The player's side.
    BattleCharacter::CAMP camp = BattleCharacter::CAMP::PLANT;
    // What the award gives after a win at difficulty 1, 2, 3.
    std::string difficult1Award;
    std::string difficult2Award;
    std::string difficult3Award;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // Checks the level against its own background: fixes what can be fixed (clamped values,
    // spawns and rounds left out) and reports each fault. Returns false when the level cannot
    // be played: no background, or no big round left.
    bool Validate(ConfigReporter& reporter, const ConfigReporter::SceneExists& sceneExists);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
