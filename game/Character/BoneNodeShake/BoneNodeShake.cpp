/*
 * Shake() arms a countdown, and Process() swaps sides each step until Settle() restores the exact
 * rest position.
 */
#include "game/Character/BoneNodeShake/BoneNodeShake.h"

BoneNodeShake::BoneNodeShake(std::string name) : engine::Node2D(std::move(name)) {}

void BoneNodeShake::Shake(engine::Vector2 amplitude) {
    if (!enabled)
        return;
    // A hit during a shake keeps the old rest position; reading it then would store a jolted one.
    if (!IsShaking())
        rest_ = GetPosition();
    amplitude_ = amplitude;
    time_ = kShakeTime;
}

void BoneNodeShake::Process(double delta) {
    if (!IsShaking())
        return;
    time_ -= delta;
    if (!enabled || !IsShaking()) {
        Settle();
        return;
    }
    flip_ = !flip_;
    const float side = flip_ ? 1.0f : -1.0f;
    // With 0.05 s left of 0.15, the offset is a third of the amplitude.
    SetPosition(rest_ + amplitude_ * (side * static_cast<float>(time_ / kShakeTime)));
}

void BoneNodeShake::Settle() {
    time_ = 0.0;
    SetPosition(rest_);
}
