#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Resource.h"
#include "game/Config/PacketConfig/PacketConfig.h"

// The authored part of a lawn cell, copied into every cell a ground set covers.
class PlantGridCellConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "PlantGridCellConfig";

    // Height of the cell's ground in pixels.
    float z = 0.0f;
    bool canMove = true;
    // Null, or the carrier planted under packets that need one.
    std::shared_ptr<PacketConfig> characterCarryDefaultPacket;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
