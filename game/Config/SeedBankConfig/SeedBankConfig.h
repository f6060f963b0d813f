/*
 * Holds an ordered list of shared packet configs that can be visited as one field and copied.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Config/PacketConfig/PacketConfig.h"

// The packets a battle starts with, in bank order.
class SeedBankConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "SeedBankConfig";

    // Copying the bank copies the pointers, so editing a packet through one bank shows in the
    // other.
    std::vector<std::shared_ptr<PacketConfig>> packets;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
