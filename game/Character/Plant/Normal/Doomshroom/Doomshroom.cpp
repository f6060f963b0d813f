/*
 * Supplies PlantOneUse with the timing, area, sound and effect scene of this bomb.
 */
#include "game/Character/Plant/Normal/Doomshroom/Doomshroom.h"

#include "game/Particles/Explosion/DoomShroomExplosion/DoomShroomExplosion.h"

namespace {

// An area 5 cells wide reaches 2.5 cells each way from its middle, the full 5 x 5 block.
const PlantOneUseSpec kSpec{
    .readyFactor = 3.0f,
    .areaCells = 5.0f,
    .sound = PlantOneUse::kCherrybombSound,
    .effectScene = DoomShroomExplosion::kScenePath.data(),
};

}  // namespace

Doomshroom::Doomshroom(std::string name) : PlantOneUse(std::move(name), kSpec) {}
