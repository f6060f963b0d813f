#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Node2D.h"

// The burst where a shot strikes: a ring of drops flung outward that fades. Pooled: popped
// without a parent (under the object manager), Init(), placed; it pushes itself back
// kLifeTime s later. A projectile config names it as its splash scene.
class ProjectileSplash : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Projectile/ProjectileSplash/ProjectileSplash";
    static constexpr double kLifeTime = 0.3;
    static constexpr int kDrops = 6;
    static constexpr float kDropSpeed = 120.0f;
    static constexpr float kDropRadius = 5.0f;
    static constexpr engine::Color kColor{0.55f, 0.85f, 0.35f};
    // Above the characters, which draw at z 0.
    static constexpr int kZIndex = 1;

    explicit ProjectileSplash(std::string name = "ProjectileSplash");

    // Starts the burst afresh.
    void Init();
    double GetTime() const { return time_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Process(double delta) override;

private:
    double time_ = 0.0;
};
