/*
 * Sets up a one-use plant whose "Ready" clip is scaled by 0.75.
 */
#include "game/Character/Plant/Normal/IceShroom/IceShroom.h"

namespace {

const PlantOneUseSpec kSpec{.readyFactor = 0.75f};

}  // namespace

IceShroom::IceShroom() : PlantOneUse("IceShroom", kSpec) {}
