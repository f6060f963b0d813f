/*
 * Passes the three battle fields to the visitor and delegates validation to the level, whose
 * verdict becomes the result.
 */
#include "game/Config/BattleConfig/BattleConfig.h"

#include "engine/core/FieldVisitor.h"

void BattleConfig::Fields(engine::FieldVisitor& visit) {
    visit("level", level, {.required = true});
    visit("seedBank", seedBank, {.required = true});
    visit("saveKey", saveKey);
}

bool BattleConfig::Validate(ConfigReporter& reporter,
                            const ConfigReporter::SceneExists& sceneExists) {
    if (!level) {
        reporter.Report("level", "expected a LevelConfig; the level cannot be played");
        return false;
    }
    // Lives until the level's checks return, so faults of a level without its own path read
    // level.bigRound[0] and so on.
    const ConfigReporter::Scope scope(reporter, *level, "level");
    return level->Validate(reporter, sceneExists);
}

std::shared_ptr<engine::Resource> BattleConfig::Clone() const {
    return std::make_shared<BattleConfig>(*this);
}
