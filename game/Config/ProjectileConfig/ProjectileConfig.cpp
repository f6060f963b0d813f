/*
 * Exposes a list of projectile kinds and picks one entry from it, using either a given generator
 * or the game's.
 */
#include "game/Config/ProjectileConfig/ProjectileConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/GameServices/GameServices.h"

void ProjectileConfig::Fields(engine::FieldVisitor& visit) {
    visit("projectile", projectile, {.required = true});
}

std::shared_ptr<ProjectileSingleConfig> ProjectileConfig::GetProjectile(
    engine::Random& random) const {
    if (projectile.empty())
        return nullptr;
    // A single entry is returned without a draw, so the random sequence does not advance.
    if (projectile.size() == 1)
        return projectile.front();
    // Three entries give the range 0 to 2.
    return projectile[random.RandiRange(0, static_cast<int>(projectile.size()) - 1)];
}

std::shared_ptr<ProjectileSingleConfig> ProjectileConfig::GetProjectile() const {
    return GetProjectile(GameServices::Get().GetTree().GetRandom());
}

std::shared_ptr<engine::Resource> ProjectileConfig::Clone() const {
    return std::make_shared<ProjectileConfig>(*this);
}
