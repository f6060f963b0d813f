/*
 * Supplies PlantOneUse with the timing, area, sound and effect scene of this bomb.
 */
#include "game/Character/Plant/Normal/CherryBomb/CherryBomb.h"

#include "game/Particles/Explosion/CherryBombExplosion/CherryBombExplosion.h"

namespace {

// data() drops the length, so the scene path must be null-terminated, as a string literal is.
const PlantOneUseSpec kSpec{
    .readyFactor = 0.75f,
    .areaCells = 2.5f,
    .sound = PlantOneUse::kCherrybombSound,
    .effectScene = CherryBombExplosion::kScenePath.data(),
};

}  // namespace

CherryBomb::CherryBomb(std::string name) : PlantOneUse(std::move(name), kSpec) {}
