/*
 * Replaces the default one-use ending with a burn of the plant's own lane. The plant destroys
 * itself last, after its position has been used.
 */
#include "game/Character/Plant/Normal/Jalapeno/Jalapeno.h"

#include "game/Character/Plant/PlantRowBurn/PlantRowBurn.h"

namespace {

const PlantOneUseSpec kSpec{.readyFactor = 1.0f};

}  // namespace

Jalapeno::Jalapeno() : PlantOneUse("Jalapeno", kSpec) {}

void Jalapeno::ReadyOver() {
    SoundPlay(PlantRowBurn::kSound);
    EffectLog(PlantRowBurn::Burn(*this, rangeEffectComponent, gridPos.y, GetGlobalPosition()));
    Destroy();
}
