#pragma once

#include <string_view>

#include "engine/core/Resource.h"

class BattleCharacter;

// One effect on one character (damage, a freeze, a charm): the area effects of one-use plants
// are lists of these. Each event class reads and writes its own fields.
class CharacterEventConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "CharacterEventConfig";

    // The character may be null; then nothing happens.
    virtual void Execute(BattleCharacter* character) = 0;
};
