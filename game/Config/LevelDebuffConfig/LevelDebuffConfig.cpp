#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void LevelDebuffConfig::Read(const engine::JsonReader& reader) {
    reader.ReadList("levelEvent", levelEvent);
    reader.Read("saveKey", saveKey);
    reader.Read("debuffName", debuffName);
    reader.Read("texture", texture);
    reader.Read("describe", describe);
}

void LevelDebuffConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteList("levelEvent", levelEvent);
    writer.Write("saveKey", saveKey);
    writer.Write("debuffName", debuffName);
    writer.Write("texture", texture);
    writer.Write("describe", describe);
}

std::shared_ptr<engine::Resource> LevelDebuffConfig::Clone() const {
    return std::make_shared<LevelDebuffConfig>(*this);
}
