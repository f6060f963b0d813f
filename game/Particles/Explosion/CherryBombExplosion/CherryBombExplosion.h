#pragma once

#include <string>
#include <string_view>

#include "game/Particles/Explosion/ExplosionBurst/ExplosionBurst.h"

// The bombs' red and orange blast over about three cells; pooled.
class CherryBombExplosion : public ExplosionBurst {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Particles/Explosion/CherryBombExplosion/CherryBombExplosion";

    explicit CherryBombExplosion(std::string name = "CherryBombExplosion");
};
