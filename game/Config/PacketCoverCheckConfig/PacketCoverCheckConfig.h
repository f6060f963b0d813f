#pragma once

#include <string_view>

#include "engine/core/Resource.h"

class BattleCharacter;

// Decides which planted characters a packet may replace. Concrete kinds derive from it.
class PacketCoverCheckConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "PacketCoverCheckConfig";

    virtual bool Check(const BattleCharacter* character) const = 0;
};
