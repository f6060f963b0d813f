/*
 * Exposes a level's fields and validates the level from the top down: drop interval, background,
 * then the big rounds. Validate changes the loaded data in place and stops at the first fault that
 * makes the level unplayable, so later faults go unreported in that pass.
 */
#include "game/Config/LevelConfig/LevelConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Config/CampNames/CampNames.h"

using engine::FieldInfo;

void LevelConfig::Fields(engine::FieldVisitor& visit) {
    visit("initSun", initSun, {.min = -1});
    visit("initExp", initExp, {.min = -1});
    visit("sunDrop", sunDrop);
    visit("sunDropTime", sunDropTime, {.min = 0});
    visit("sunDropNum", sunDropNum, {.min = 0});
    visit("sunAutomaticCollect", sunAutomaticCollect);
    visit("background", background, {.required = true});
    visit("limit", limit);
    visit("name", name);
    visit("event", event);
    visit("bigRound", bigRound, {.required = true});
    visit("startRoundTime", startRoundTime, {.min = 0});
    visit("camp", camp, kCampNames);
    visit("difficult1Award", difficult1Award, {.kind = FieldInfo::Scene});
    visit("difficult2Award", difficult2Award, {.kind = FieldInfo::Scene});
    visit("difficult3Award", difficult3Award, {.kind = FieldInfo::Scene});
}

bool LevelConfig::Validate(ConfigReporter& reporter,
                           const ConfigReporter::SceneExists& sceneExists) {
    // Zero meets the minimum given in Fields but is refused here.
    if (sunDropTime <= 0.0f) {
        reporter.Report("sunDropTime", "expected more than 0 s, got " +
                                           ConfigReporter::Number(sunDropTime) + "; set to " +
                                           ConfigReporter::Number(kSunDropTimeDefault));
        sunDropTime = kSunDropTimeDefault;
    }
    if (!background) {
        reporter.Report("background", "expected a BackgroundConfig; the level cannot be played");
        return false;
    }
    {
        // The braces end this scope before the rounds are checked; otherwise their paths would
        // start with background.
        const ConfigReporter::Scope scope(reporter, *background, "background");
        background->Validate(reporter);
    }
    // Read after the background's own check, so the rounds see the clamped count: 25 rows in the
    // file give 20.
    const int rows = background->gridNum.y;
    reporter.Filter(bigRound, "bigRound", [&](BigRoundConfig& entry) {
        return entry.Validate(reporter, rows, sceneExists);
    });
    // The filter may have emptied the list by dropping null rounds and rounds without small
    // rounds.
    if (bigRound.empty()) {
        reporter.Report("bigRound", "expected at least one big round; the level cannot be played");
        return false;
    }
    return true;
}

std::shared_ptr<engine::Resource> LevelConfig::Clone() const {
    return std::make_shared<LevelConfig>(*this);
}
