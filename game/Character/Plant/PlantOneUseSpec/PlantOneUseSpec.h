#pragma once

// What one one-use kind changes on the one-use cycle: how fast its "Ready" clip plays, the
// side of its attack square, and the sound and pooled effect of its end.
struct PlantOneUseSpec {
    // The factor of the "Ready" clip.
    float readyFactor = 1.0f;
    // Side of the attack square in cells, refitted every frame; 0 for a kind without one.
    float areaCells = 0.0f;
    // Played on "Sfx" when the plant goes off; null for a silent kind.
    const char* sound = nullptr;
    // The pooled effect put on the plant when it goes off; null for none.
    const char* effectScene = nullptr;
};
