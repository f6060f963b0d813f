#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node2D.h"

// A short pooled effect drawn from its own clock: popped without a parent (under the object
// manager), Init(), placed; it pushes itself back once its lifetime has run out.
class PooledEffect : public engine::Node2D {
public:
    // Above the lawn and the characters, which draw at z 0.
    static constexpr int kZIndex = 1;

    PooledEffect(std::string name, double lifeTime);

    // Popped from the pool, Init() and put at the global `pos`; null for an unknown scene.
    static PooledEffect* Create(std::string_view scene, engine::Vector2 pos);

    // Starts the effect afresh.
    void Init();
    double GetTime() const { return time_; }

protected:
    void Process(double delta) override;
    // 1 when the effect starts, 0 when it ends.
    float Fade() const;

private:
    double lifeTime_;
    double time_ = 0.0;
};
