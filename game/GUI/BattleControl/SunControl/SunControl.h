#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "game/Config/LevelConfig/LevelConfig.h"

// The parent of the battle's suns and the way collected sun reaches the seed bank. The level
// gives it the sky-sun settings at battle start.
//
// Once the battle has started and while sunDrop is on, it counts the frame time and drops a
// sky sun each time the count exceeds sunDropTime, keeping the remainder. A sunDropTime of 0
// or less drops none: there is no interval to wait for.
class SunControl : public engine::Node2D {
public:
    static constexpr float kSkySunLeft = 256.0f;
    static constexpr float kSkySunRight = 968.0f;
    static constexpr float kSkySunY = 96.0f;
    static constexpr engine::Vector2 kSkySunVelocity{0.0f, 50.0f};
    static constexpr float kSkySunMoveStopTime = 5.0f;
    static constexpr float kSkySunDieDownTime = 16.0f;

    explicit SunControl(std::string name = "SunControl") : engine::Node2D(std::move(name)) {}

    bool sunDrop = true;
    // Seconds between sky suns.
    float sunDropTime = LevelConfig::kSunDropTimeDefault;
    // Value of one sky sun.
    float sunDropNum = 25.0f;
    // Seconds counted towards the next sky sun.
    float timer = 0.0f;

    // A sun was collected: hands its value on to whoever keeps the count.
    void SunCollect(int value);

    engine::Signal<int> sunCollect;

protected:
    void Process(double delta) override;

private:
    void DropSun();
};
