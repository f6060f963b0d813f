#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/Particles/PooledEffect/PooledEffect.h"

// A pooled blast: a flash that swells to `radius` px and fades, ringed by sparks flying out.
class ExplosionBurst : public PooledEffect {
public:
    struct Look {
        double lifeTime = 0.6;
        float radius = 100.0f;
        engine::Color core;
        engine::Color rim;
    };

    ExplosionBurst(std::string name, const Look& look);

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

private:
    Look look_;
};
