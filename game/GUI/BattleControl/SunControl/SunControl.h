#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "game/Config/LevelConfig/LevelConfig.h"

// The parent of the battle's suns and the way collected sun reaches the seed bank. The level
// gives it the sky-sun settings at battle start.
class SunControl : public engine::Node2D {
public:
    explicit SunControl(std::string name = "SunControl") : engine::Node2D(std::move(name)) {}

    bool sunDrop = true;
    // Seconds between sky suns.
    float sunDropTime = LevelConfig::kSunDropTimeDefault;
    // Value of one sky sun.
    float sunDropNum = 25.0f;
    // Seconds counted towards the next sky sun.
    float timer = 0.0f;

    // A sun was collected: hands its value on to whoever keeps the count.
    void SunCollect(int value) { sunCollect.Emit(value); }

    engine::Signal<int> sunCollect;
};
