/*
 * Registers the four projectile event types with a type registry, one call for each.
 */
#include "game/Projectile/ProjectileResourceTypes/ProjectileResourceTypes.h"

#include "game/Projectile/ProjectileEventAoeDamageConfig/ProjectileEventAoeDamageConfig.h"
#include "game/Projectile/ProjectileEventCharmConfig/ProjectileEventCharmConfig.h"
#include "game/Projectile/ProjectileEventDamageConfig/ProjectileEventDamageConfig.h"
#include "game/Projectile/ProjectileEventSlowConfig/ProjectileEventSlowConfig.h"

void RegisterProjectileResources(engine::TypeRegistry& types) {
    // A new event class needs its own call here before loaders using this registry can find it by
    // type name.
    types.Register<ProjectileEventDamageConfig>();
    types.Register<ProjectileEventAoeDamageConfig>();
    types.Register<ProjectileEventSlowConfig>();
    types.Register<ProjectileEventCharmConfig>();
}
