#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Resource.h"

// An event that does one thing to the battle, run once at level start: the level's own events
// first, then each chosen debuff's. Concrete kinds derive from it and register their type.
class LevelEventConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "LevelEventConfig";

    virtual void Execute() = 0;
};
