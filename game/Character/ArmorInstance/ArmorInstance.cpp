/*
 * Turns a preset piece into battle state with its health scaled.
 */
#include "game/Character/ArmorInstance/ArmorInstance.h"

#include <algorithm>

// hpMax copies hp, so hp must stay declared before it.
ArmorInstance::ArmorInstance(const ArmorConfig& config, float hpScale)
    : name(config.name),
      type(config.type),
      hp(std::max(config.hp * hpScale, 1.0f)),
      hpMax(hp),
      breakPoint(config.breakPoint) {}
