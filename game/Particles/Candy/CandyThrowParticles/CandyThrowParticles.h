#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node2D.h"

// Sweets thrown up over one cell where the candy plant cleared it. Made new, not pooled: it
// frees itself kLifeTime s after it enters the tree, and at once when the scene changes, so
// none is carried from a battle onto the next screen.
class CandyThrowParticles : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Particles/Candy/CandyThrowParticles";
    static constexpr double kLifeTime = 1.0;

    explicit CandyThrowParticles(std::string name = "CandyThrowParticles");

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Ready() override;
    void Process(double delta) override;

private:
    double time_ = 0.0;
};
