#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

// Carries the picture of a front armour piece and jolts it when the piece is hit: for
// kShakeTime seconds it jumps from one side of its rest position to the other, by an offset
// that shrinks from the amplitude to nothing. Zombies clear `enabled` while they eat.
class BoneNodeShake : public engine::Node2D {
public:
    static constexpr double kShakeTime = 0.15;

    explicit BoneNodeShake(std::string name = "BoneNodeShake");

    bool enabled = true;

    void Shake(engine::Vector2 amplitude);
    bool IsShaking() const { return time_ > 0.0; }

protected:
    void Process(double delta) override;

private:
    void Settle();

    engine::Vector2 rest_;
    engine::Vector2 amplitude_;
    double time_ = 0.0;
    bool flip_ = false;
};
