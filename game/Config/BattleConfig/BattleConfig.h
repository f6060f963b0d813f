#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resource.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/LevelConfig/LevelConfig.h"
#include "game/Config/SeedBankConfig/SeedBankConfig.h"

// What the level-option screen hands to the battle: the level, the packets and the save key.
class BattleConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "BattleConfig";

    std::shared_ptr<LevelConfig> level = std::make_shared<LevelConfig>();
    std::shared_ptr<SeedBankConfig> seedBank = std::make_shared<SeedBankConfig>();
    // The level's key in the save.
    std::string saveKey;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // See LevelConfig::Validate; also false without a level.
    bool Validate(ConfigReporter& reporter, const ConfigReporter::SceneExists& sceneExists);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
