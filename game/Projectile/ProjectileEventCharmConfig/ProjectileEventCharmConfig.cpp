#include "game/Projectile/ProjectileEventCharmConfig/ProjectileEventCharmConfig.h"

#include "game/Character/BattleZombie/BattleZombie.h"

void ProjectileEventCharmConfig::Read(const engine::JsonReader& /*reader*/) {}

void ProjectileEventCharmConfig::Write(engine::JsonWriter& /*writer*/) const {}

void ProjectileEventCharmConfig::Execute(BattleProjectile* /*projectile*/,
                                         BattleCharacter* /*firer*/, BattleCharacter* target,
                                         bool /*isAoe*/) {
    auto* zombie = dynamic_cast<BattleZombie*>(target);
    if (zombie && !zombie->charm)
        zombie->Charm();
}

std::shared_ptr<engine::Resource> ProjectileEventCharmConfig::Clone() const {
    return std::make_shared<ProjectileEventCharmConfig>(*this);
}
