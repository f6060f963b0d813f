#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "game/Particles/PooledEffect/PooledEffect.h"

// The burst where a shot strikes: a ring of drops flung outward that fades. Pooled: popped
// without a parent (under the object manager), Init(), placed; it pushes itself back
// kLifeTime s later. A projectile config names it as its splash scene.
class ProjectileSplash : public PooledEffect {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Projectile/ProjectileSplash/ProjectileSplash";
    static constexpr double kLifeTime = 0.3;
    static constexpr int kDrops = 6;
    static constexpr float kDropSpeed = 120.0f;
    static constexpr float kDropRadius = 5.0f;
    static constexpr engine::Color kColor{0.55f, 0.85f, 0.35f};

    explicit ProjectileSplash(std::string name = "ProjectileSplash");

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;
};
