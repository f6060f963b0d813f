/*
 * Exposes the fields of one big round and validates it by running each small round's own check
 * against the lawn's row count.
 */
#include "game/Config/BigRoundConfig/BigRoundConfig.h"

#include "engine/core/FieldVisitor.h"

void BigRoundConfig::Fields(engine::FieldVisitor& visit) {
    visit("smallRound", smallRound, {.required = true});
    visit("minTime", minTime, {.min = 0});
    visit("maxTime", maxTime, {.min = 0});
    visit("event", event);
}

bool BigRoundConfig::Validate(ConfigReporter& reporter, int rows,
                              const ConfigReporter::SceneExists& sceneExists) {
    reporter.Filter(smallRound, "smallRound", [&](SmallRoundConfig& entry) {
        entry.Validate(reporter, rows, sceneExists);
        return true;
    });
    // Tested after the filter, because a list holding nothing but null entries is empty only now;
    // the false result makes LevelConfig drop this round.
    if (smallRound.empty()) {
        reporter.Report("smallRound", "expected at least one small round; big round left out");
        return false;
    }
    return true;
}

std::shared_ptr<engine::Resource> BigRoundConfig::Clone() const {
    return std::make_shared<BigRoundConfig>(*this);
}
