#pragma once

#include "engine/core/TypeRegistry.h"

// Makes the projectile events (damage, area damage, slow, charm) known to a loader, so the
// event lists of projectile configs can name them.
void RegisterProjectileResources(engine::TypeRegistry& types);
