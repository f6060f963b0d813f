#pragma once

#include <string>
#include <string_view>

#include "game/Particles/PooledEffect/PooledEffect.h"

// A column of flame on one cell of a burnt row; pooled.
class ParticlesFire : public PooledEffect {
public:
    static constexpr std::string_view kScenePath = "Prefab/Particles/Fire/ParticlesFire";
    static constexpr double kLifeTime = 0.8;

    explicit ParticlesFire(std::string name = "ParticlesFire");

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;
};
