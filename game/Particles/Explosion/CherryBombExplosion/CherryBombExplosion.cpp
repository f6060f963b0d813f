/*
 * Supplies only the look of this blast; the base class draws it and returns it after 0.6 s.
 */
#include "game/Particles/Explosion/CherryBombExplosion/CherryBombExplosion.h"

CherryBombExplosion::CherryBombExplosion(std::string name)
    : ExplosionBurst(std::move(name), {.lifeTime = 0.6,
                                       .radius = 110.0f,
                                       .core = {1.0f, 0.85f, 0.3f},
                                       .rim = {0.9f, 0.2f, 0.1f, 0.8f}}) {}
