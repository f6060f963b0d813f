/*
 * Exposes a projectile name and its replacement to the field visitor, and copies itself with the
 * replacement config shared.
 */
#include "game/Config/ChangeProjectileConfig/ChangeProjectileConfig.h"

#include "engine/core/FieldVisitor.h"

void ChangeProjectileConfig::Fields(engine::FieldVisitor& visit) {
    visit("projectileName", projectileName);
    visit("projectileConfig", projectileConfig, {.required = true});
}

std::shared_ptr<engine::Resource> ChangeProjectileConfig::Clone() const {
    return std::make_shared<ChangeProjectileConfig>(*this);
}
