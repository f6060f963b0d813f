/*
 * Takes num from the target's instance on a direct hit only, so a config can pair it with the area
 * event and give each pass its own amount.
 */
#include "game/Projectile/ProjectileEventDamageConfig/ProjectileEventDamageConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void ProjectileEventDamageConfig::Fields(engine::FieldVisitor& visit) {
    visit("num", num);
}

void ProjectileEventDamageConfig::Execute(BattleProjectile* /*projectile*/,
                                          BattleCharacter* /*firer*/, BattleCharacter* target,
                                          bool isAoe) {
    // Ground strikes, which carry no target, end here too.
    if (isAoe || !target || !target->instance)
        return;
    target->instance->HpDecrease(num);
}

std::shared_ptr<engine::Resource> ProjectileEventDamageConfig::Clone() const {
    return std::make_shared<ProjectileEventDamageConfig>(*this);
}
