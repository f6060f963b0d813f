#include "game/Config/ChangeProjectileConfig/ChangeProjectileConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void ChangeProjectileConfig::Read(const engine::JsonReader& reader) {
    reader.Read("projectileName", projectileName);
    reader.ReadResource("projectileConfig", projectileConfig);
}

void ChangeProjectileConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("projectileName", projectileName);
    writer.WriteResource("projectileConfig", projectileConfig);
}

std::shared_ptr<engine::Resource> ChangeProjectileConfig::Clone() const {
    return std::make_shared<ChangeProjectileConfig>(*this);
}
