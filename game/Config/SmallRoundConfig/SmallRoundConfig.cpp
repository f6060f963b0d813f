/*
 * Describes one wave to a field visitor and checks its spawn list against the lawn's row count and
 * the known scenes.
 */
#include "game/Config/SmallRoundConfig/SmallRoundConfig.h"

#include "engine/core/FieldVisitor.h"

void SmallRoundConfig::Fields(engine::FieldVisitor& visit) {
    visit("point", point, {.min = 0});
    visit("spawn", spawn);
    visit("minTime", minTime, {.min = 0});
    visit("maxTime", maxTime, {.min = 0});
    visit("event", event);
}

void SmallRoundConfig::Validate(ConfigReporter& reporter, int rows,
                                const ConfigReporter::SceneExists& sceneExists) {
    // The entry comes by reference, so its corrections stay in the list; a false result marks it
    // for removal.
    reporter.Filter(spawn, "spawn", [&](SpawnConfig& entry) {
        return entry.Validate(reporter, rows, sceneExists);
    });
}

std::shared_ptr<engine::Resource> SmallRoundConfig::Clone() const {
    return std::make_shared<SmallRoundConfig>(*this);
}
