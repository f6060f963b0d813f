#pragma once

#include <string>
#include <string_view>

#include "game/Particles/Explosion/ExplosionBurst/ExplosionBurst.h"

// The large bombs' dark violet cloud over about five cells; pooled.
class DoomShroomExplosion : public ExplosionBurst {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Particles/Explosion/DoomShroomExplosion/DoomShroomExplosion";

    explicit DoomShroomExplosion(std::string name = "DoomShroomExplosion");
};
