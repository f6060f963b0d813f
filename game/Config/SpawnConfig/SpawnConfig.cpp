/*
 * Describes one spawn entry to a field visitor and checks it for a given lawn, repairing bad
 * numbers in place but rejecting an unknown scene.
 */
#include "game/Config/SpawnConfig/SpawnConfig.h"

#include "engine/core/FieldVisitor.h"

using engine::FieldInfo;

void SpawnConfig::Fields(engine::FieldVisitor& visit) {
    visit("characterSpawnName", characterSpawnName);
    visit("characterSpawnScene", characterSpawnScene, {.kind = FieldInfo::Scene, .required = true});
    visit("weight", weight, {.min = 1});
    // The row count is not known here, so 19 is a fixed ceiling; Validate applies the real one.
    visit("line", line, {.min = -1, .max = 19});
}

bool SpawnConfig::Validate(ConfigReporter& reporter, int rows,
                           const ConfigReporter::SceneExists& sceneExists) {
    if (weight < 1) {
        reporter.Report("weight",
                        "expected at least 1, got " + std::to_string(weight) + "; set to 1");
        weight = 1;
    }
    // With 5 rows, lane 4 stays while lane 5 or -2 becomes -1.
    if (line < -1 || line >= rows) {
        reporter.Report("line", "expected -1 or a lane 0 to " + std::to_string(rows - 1) +
                                    ", got " + std::to_string(line) + "; set to -1");
        line = -1;
    }
    // An empty sceneExists skips this test, and the spawn is kept.
    if (sceneExists && !sceneExists(characterSpawnScene)) {
        reporter.Report("characterSpawnScene",
                        "unknown scene '" + characterSpawnScene + "'; spawn left out");
        return false;
    }
    return true;
}

std::shared_ptr<engine::Resource> SpawnConfig::Clone() const {
    return std::make_shared<SpawnConfig>(*this);
}
