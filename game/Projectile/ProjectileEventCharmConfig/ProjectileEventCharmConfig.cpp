/*
 * Charms the struck zombie, by direct and area hits alike; with no settings of its own, Fields
 * visits nothing.
 */
#include "game/Projectile/ProjectileEventCharmConfig/ProjectileEventCharmConfig.h"

#include "game/Character/BattleZombie/BattleZombie.h"

void ProjectileEventCharmConfig::Fields(engine::FieldVisitor& /*visit*/) {}

void ProjectileEventCharmConfig::Execute(BattleProjectile* /*projectile*/,
                                         BattleCharacter* /*firer*/, BattleCharacter* target,
                                         bool /*isAoe*/) {
    // The cast gives null for a null target as for a plant, so one test covers both.
    auto* zombie = dynamic_cast<BattleZombie*>(target);
    if (zombie && !zombie->charm)
        zombie->Charm();
}

std::shared_ptr<engine::Resource> ProjectileEventCharmConfig::Clone() const {
    return std::make_shared<ProjectileEventCharmConfig>(*this);
}
