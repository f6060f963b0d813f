#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node2D.h"

// A puff of soil thrown up where something comes out of or goes into the ground. Pooled:
// popped without a parent (under the object manager), Init(), placed; it pushes itself back
// kLifeTime s later.
class Dirt : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Particles/Dirt/Dirt/Dirt";
    static constexpr double kLifeTime = 0.6;
    // Above the lawn and the characters, which draw at z 0.
    static constexpr int kZIndex = 1;

    explicit Dirt(std::string name = "Dirt");

    // Starts the puff afresh.
    void Init();
    double GetTime() const { return time_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Process(double delta) override;

private:
    double time_ = 0.0;
};
