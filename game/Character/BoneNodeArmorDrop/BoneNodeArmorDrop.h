#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"

// Carries the picture of an armour piece on a zombie and throws it off when the piece is
// spent: it flies off with the given velocity and spin, falls, fades, hides and then emits
// `finished` (kinds `co_await drop->finished` before refreshing the skin). It falls on the
// game clock, so it pauses with the battle.
class BoneNodeArmorDrop : public engine::Node2D {
public:
    static constexpr float kGravity = 980.0f;
    static constexpr double kFallTime = 0.6;
    static constexpr double kFadeTime = 0.2;

    explicit BoneNodeArmorDrop(std::string name = "BoneNodeArmorDrop");

    // velocity in px/s (y down), spin in degrees per second. Only the first call throws.
    void Drop(engine::Vector2 velocity, float spin);
    bool IsDropping() const { return dropping_; }

    engine::Signal<> finished;

protected:
    void Process(double delta) override;

private:
    void Finish();

    engine::Vector2 velocity_;
    float spin_ = 0.0f;
    double time_ = 0.0;
    bool dropping_ = false;
    bool dropped_ = false;
};
