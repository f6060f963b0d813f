/*
 * Sets up a blast twice as wide and twice as long-lived as the cherry bomb's, drawn by the shared
 * base.
 */
#include "game/Particles/Explosion/DoomShroomExplosion/DoomShroomExplosion.h"

DoomShroomExplosion::DoomShroomExplosion(std::string name)
    : ExplosionBurst(std::move(name), {.lifeTime = 1.2,
                                       .radius = 220.0f,
                                       .core = {0.75f, 0.5f, 0.95f},
                                       .rim = {0.25f, 0.1f, 0.35f, 0.85f}}) {}
