#pragma once

#include <vector>

#include "engine/core/Vector2.h"

// What one single-lane shooter kind changes on the shooter skeleton: its sprites, fire clip
// and factors, the waits of a volley and the shots of one volley call. Times are in u.
struct PlantShooterSpec {
    enum class FROM { FIRE, FIRE2, BACK };

    // One FireConponent.ProjectileCreate call. A range whose ends differ is drawn anew per shot
    // and per coordinate; velocity.x is replaced by the speed draw when it has one.
    struct Shot {
        FROM from = FROM::FIRE;
        engine::Vector2 velocity{500.0f, 0.0f};
        float speedMin = 0.0f;
        float speedMax = 0.0f;
        engine::Vector2 offsetMin{};
        engine::Vector2 offsetMax{};
    };
    // A wait, then that many volley calls.
    struct Step {
        double wait = 0.0;
        int calls = 1;
    };

    // A head over the body (fire clip on the head) or the body alone.
    bool head = true;
    // Three heads instead of one, each with clips of its own number ("HeadIdle1", "HeadFire1",
    // ...); the first of them to end its fire clip ends Fire.
    bool threeHeads = false;
    const char* fireClip = "HeadFire";
    float fireFactor = 2.0f;
    float idleFactor = 1.0f;
    // The fire clip is started once more a plain 0.1 s (plant time) after entering Fire.
    bool fireStartedTwice = false;
    std::vector<Step> volley;
    std::vector<Shot> call;
};
