#include "game/Config/PlantGridCellConfig/PlantGridCellConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void PlantGridCellConfig::Read(const engine::JsonReader& reader) {
    reader.Read("z", z);
    reader.Read("canMove", canMove);
    reader.ReadResource("characterCarryDefaultPacket", characterCarryDefaultPacket);
}

void PlantGridCellConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("z", z);
    writer.Write("canMove", canMove);
    writer.WriteResource("characterCarryDefaultPacket", characterCarryDefaultPacket);
}

std::shared_ptr<engine::Resource> PlantGridCellConfig::Clone() const {
    return std::make_shared<PlantGridCellConfig>(*this);
}
