#include "game/Config/SmallRoundConfig/SmallRoundConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void SmallRoundConfig::Read(const engine::JsonReader& reader) {
    reader.Read("point", point);
    reader.ReadList("spawn", spawn);
    reader.Read("minTime", minTime);
    reader.Read("maxTime", maxTime);
    reader.ReadList("event", event);
}

void SmallRoundConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("point", point);
    writer.WriteList("spawn", spawn);
    writer.Write("minTime", minTime);
    writer.Write("maxTime", maxTime);
    writer.WriteList("event", event);
}

void SmallRoundConfig::Validate(ConfigReporter& reporter, int rows,
                                const ConfigReporter::SceneExists& sceneExists) {
    reporter.Filter(spawn, "spawn", [&](SpawnConfig& entry) {
        return entry.Validate(reporter, rows, sceneExists);
    });
}

std::shared_ptr<engine::Resource> SmallRoundConfig::Clone() const {
    return std::make_shared<SmallRoundConfig>(*this);
}
