#include "game/Config/BattleConfig/BattleConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void BattleConfig::Read(const engine::JsonReader& reader) {
    reader.ReadResource("level", level);
    reader.ReadResource("seedBank", seedBank);
    reader.Read("saveKey", saveKey);
}

void BattleConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteResource("level", level);
    writer.WriteResource("seedBank", seedBank);
    writer.Write("saveKey", saveKey);
}

bool BattleConfig::Validate(ConfigReporter& reporter,
                            const ConfigReporter::SceneExists& sceneExists) {
    if (!level) {
        reporter.Report("level", "expected a LevelConfig; the level cannot be played");
        return false;
    }
    const ConfigReporter::Scope scope(reporter, *level, "level");
    return level->Validate(reporter, sceneExists);
}

std::shared_ptr<engine::Resource> BattleConfig::Clone() const {
    return std::make_shared<BattleConfig>(*this);
}
