#pragma once

#include <string>
#include <string_view>

#include "game/Particles/PooledEffect/PooledEffect.h"

// A puff of soil thrown up where something comes out of or goes into the ground; pooled, it
// pushes itself back kLifeTime s after its Init().
class Dirt : public PooledEffect {
public:
    static constexpr std::string_view kScenePath = "Prefab/Particles/Dirt/Dirt/Dirt";
    static constexpr double kLifeTime = 0.6;
    explicit Dirt(std::string name = "Dirt");

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;
};
