#include "game/Config/LevelConfig/LevelConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Config/CampNames/CampNames.h"

void LevelConfig::Read(const engine::JsonReader& reader) {
    reader.Read("initSun", initSun);
    reader.Read("initExp", initExp);
    reader.Read("sunDrop", sunDrop);
    reader.Read("sunDropTime", sunDropTime);
    reader.Read("sunDropNum", sunDropNum);
    reader.Read("sunAutomaticCollect", sunAutomaticCollect);
    reader.ReadResource("background", background);
    reader.ReadList("limit", limit);
    reader.Read("name", name);
    reader.ReadList("event", event);
    reader.ReadList("bigRound", bigRound);
    reader.Read("startRoundTime", startRoundTime);
    reader.ReadEnum("camp", camp, kCampNames);
    reader.Read("difficult1Award", difficult1Award);
    reader.Read("difficult2Award", difficult2Award);
    reader.Read("difficult3Award", difficult3Award);
}

void LevelConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("initSun", initSun);
    writer.Write("initExp", initExp);
    writer.Write("sunDrop", sunDrop);
    writer.Write("sunDropTime", sunDropTime);
    writer.Write("sunDropNum", sunDropNum);
    writer.Write("sunAutomaticCollect", sunAutomaticCollect);
    writer.WriteResource("background", background);
    writer.WriteList("limit", limit);
    writer.Write("name", name);
    writer.WriteList("event", event);
    writer.WriteList("bigRound", bigRound);
    writer.Write("startRoundTime", startRoundTime);
    writer.WriteEnum("camp", camp, kCampNames);
    writer.Write("difficult1Award", difficult1Award);
    writer.Write("difficult2Award", difficult2Award);
    writer.Write("difficult3Award", difficult3Award);
}

bool LevelConfig::Validate(ConfigReporter& reporter,
                           const ConfigReporter::SceneExists& sceneExists) {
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
        const ConfigReporter::Scope scope(reporter, *background, "background");
        background->Validate(reporter);
    }
    const int rows = background->gridNum.y;
    reporter.Filter(bigRound, "bigRound", [&](BigRoundConfig& entry) {
        return entry.Validate(reporter, rows, sceneExists);
    });
    if (bigRound.empty()) {
        reporter.Report("bigRound", "expected at least one big round; the level cannot be played");
        return false;
    }
    return true;
}

std::shared_ptr<engine::Resource> LevelConfig::Clone() const {
    return std::make_shared<LevelConfig>(*this);
}
