/*
 * Describes a lawn cell's authored values to a field visitor and copies them.
 */
#include "game/Config/PlantGridCellConfig/PlantGridCellConfig.h"

#include "engine/core/FieldVisitor.h"

void PlantGridCellConfig::Fields(engine::FieldVisitor& visit) {
    visit("z", z);
    visit("canMove", canMove);
    visit("characterCarryDefaultPacket", characterCarryDefaultPacket);
}

// The copy points to the same default packet object.
std::shared_ptr<engine::Resource> PlantGridCellConfig::Clone() const {
    return std::make_shared<PlantGridCellConfig>(*this);
}
