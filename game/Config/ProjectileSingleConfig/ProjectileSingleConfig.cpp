#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void ProjectileSingleConfig::Read(const engine::JsonReader& reader) {
    reader.Read("name", name);
    reader.ReadEnum("checkMode", checkMode, kCheckModeNames);
    reader.Read("projectileTexture", projectileTexture);
    reader.Read("projectileScene", projectileScene);
    reader.Read("followScene", followScene);
    reader.Read("onGround", onGround);
    reader.Read("penetrate", penetrate);
    reader.Read("penetrateNum", penetrateNum);
    reader.Read("penetratePercentage", penetratePercentage);
    reader.Read("bowling", bowling);
    reader.Read("bowlingYSpeed", bowlingYSpeed);
    reader.Read("boomerang", boomerang);
    reader.Read("boomerangTime", boomerangTime);
    reader.Read("track", track);
    reader.Read("trackDelay", trackDelay);
    reader.Read("missile", missile);
    reader.Read("missileMaxHigh", missileMaxHigh);
    reader.Read("rotate", rotate);
    reader.Read("rotateScale", rotateScale);
    reader.Read("aoe", aoe);
    reader.Read("aoeSpread", aoeSpread);
    reader.Read("splashAudio", splashAudio);
    reader.Read("splashScene", splashScene);
    reader.ReadList("event", event);
}

void ProjectileSingleConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.WriteEnum("checkMode", checkMode, kCheckModeNames);
    writer.Write("projectileTexture", projectileTexture);
    writer.Write("projectileScene", projectileScene);
    writer.Write("followScene", followScene);
    writer.Write("onGround", onGround);
    writer.Write("penetrate", penetrate);
    writer.Write("penetrateNum", penetrateNum);
    writer.Write("penetratePercentage", penetratePercentage);
    writer.Write("bowling", bowling);
    writer.Write("bowlingYSpeed", bowlingYSpeed);
    writer.Write("boomerang", boomerang);
    writer.Write("boomerangTime", boomerangTime);
    writer.Write("track", track);
    writer.Write("trackDelay", trackDelay);
    writer.Write("missile", missile);
    writer.Write("missileMaxHigh", missileMaxHigh);
    writer.Write("rotate", rotate);
    writer.Write("rotateScale", rotateScale);
    writer.Write("aoe", aoe);
    writer.Write("aoeSpread", aoeSpread);
    writer.Write("splashAudio", splashAudio);
    writer.Write("splashScene", splashScene);
    writer.WriteList("event", event);
}

std::shared_ptr<engine::Resource> ProjectileSingleConfig::Clone() const {
    return std::make_shared<ProjectileSingleConfig>(*this);
}
