/*
 * Passes time to Back on the target for direct and area hits alike, and does nothing on a ground
 * strike.
 */
#include "game/Projectile/ProjectileEventSlowConfig/ProjectileEventSlowConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void ProjectileEventSlowConfig::Fields(engine::FieldVisitor& visit) {
    visit("time", time);
}

void ProjectileEventSlowConfig::Execute(BattleProjectile* /*projectile*/,
                                        BattleCharacter* /*firer*/, BattleCharacter* target,
                                        bool /*isAoe*/) {
    if (target)
        target->Back(time);
}

// The copy holds its own time, so changing one leaves the other alone.
std::shared_ptr<engine::Resource> ProjectileEventSlowConfig::Clone() const {
    return std::make_shared<ProjectileEventSlowConfig>(*this);
}
