/*
 * Describes one projectile kind to a field visitor, attaching to some keys a range, a name table
 * or the kind of resource a path refers to. The flight itself is not computed here; these are only
 * its settings.
 */
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"

#include "engine/core/FieldVisitor.h"

using engine::FieldInfo;

void ProjectileSingleConfig::Fields(engine::FieldVisitor& visit) {
    visit("name", name);
    visit("checkMode", checkMode, kCheckModeNames);
    visit("projectileTexture", projectileTexture, {.kind = FieldInfo::Picture});
    visit("projectileScene", projectileScene, {.kind = FieldInfo::Scene});
    visit("followScene", followScene, {.kind = FieldInfo::Scene});
    visit("onGround", onGround);
    visit("penetrate", penetrate);
    visit("penetrateNum", penetrateNum, {.min = 0});
    // The upper bound of 1 fits a chance; penetrateNum has only a lower bound, as 0 is a
    // meaningful value there.
    visit("penetratePercentage", penetratePercentage, {.min = 0, .max = 1});
    visit("bowling", bowling);
    visit("bowlingYSpeed", bowlingYSpeed);
    visit("boomerang", boomerang);
    visit("boomerangTime", boomerangTime, {.min = 0});
    visit("track", track);
    visit("trackDelay", trackDelay, {.min = 0});
    visit("missile", missile);
    visit("missileMaxHigh", missileMaxHigh);
    visit("rotate", rotate);
    visit("rotateScale", rotateScale);
    visit("aoe", aoe);
    visit("aoeSpread", aoeSpread);
    visit("splashAudio", splashAudio, {.kind = FieldInfo::Sound});
    visit("splashScene", splashScene, {.kind = FieldInfo::Scene});
    visit("event", event);
}

// Plain values and path lists are duplicated, while the event objects stay shared with the source.
std::shared_ptr<engine::Resource> ProjectileSingleConfig::Clone() const {
    return std::make_shared<ProjectileSingleConfig>(*this);
}
