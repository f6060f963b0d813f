#pragma once

#include <string_view>

#include "engine/core/Resource.h"

class BattleCharacter;
class BattleProjectile;

// An event a projectile runs on every hit.
class ProjectileEventConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "ProjectileEventConfig";

    // firer: the firing character, or null once it is gone; target: the character hit, or null
    // for a ground strike; isAoe: the hit comes from the area splash.
    virtual void Execute(BattleProjectile* projectile, BattleCharacter* firer,
                         BattleCharacter* target, bool isAoe) = 0;
};
