#pragma once

#include <string_view>

#include "engine/core/Resource.h"

class BattleCharacter;

// An event a packet runs on the character just planted from it.
class PacketEventConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "PacketEventConfig";

    virtual void Execute(BattleCharacter* character) = 0;
};
