/*
 * Takes num from the target's instance when the hit comes from the area pass, and ignores direct
 * hits.
 */
#include "game/Projectile/ProjectileEventAoeDamageConfig/ProjectileEventAoeDamageConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void ProjectileEventAoeDamageConfig::Fields(engine::FieldVisitor& visit) {
    visit("num", num);
}

void ProjectileEventAoeDamageConfig::Execute(BattleProjectile* /*projectile*/,
                                             BattleCharacter* /*firer*/, BattleCharacter* target,
                                             bool isAoe) {
    // A ground strike has no target, and a character without an instance has nothing to take
    // damage.
    if (!isAoe || !target || !target->instance)
        return;
    target->instance->HpDecrease(num);
}

std::shared_ptr<engine::Resource> ProjectileEventAoeDamageConfig::Clone() const {
    return std::make_shared<ProjectileEventAoeDamageConfig>(*this);
}
