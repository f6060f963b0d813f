/*
 * ComponentReady takes the owner and connects checkArea to AreaEntered, which filters each
 * arriving projectile and hands it its replacement config. checkArea must be set before ready, as
 * it is connected nowhere else.
 */
#include "game/Component/General/ChangeProjectileComponent/ChangeProjectileComponent.h"

#include <iostream>

#include "game/Projectile/BattleProjectile/BattleProjectile.h"

ChangeProjectileComponent::ChangeProjectileComponent(std::string name)
    : Component(std::move(name)) {}

void ChangeProjectileComponent::ComponentReady() {
    owner = GetOwnerCharacter();
    if (!owner)
        std::cerr << "ChangeProjectileComponent '" << GetName()
                  << "': its parent is no character\n";
    if (!checkArea)
        return;
    // The OR keeps the layers the area already watches.
    checkArea->SetCollisionMask(checkArea->GetCollisionMask() | BattleProjectile::kCollisionLayer);
    checkArea->areaEntered.Connect(this, &ChangeProjectileComponent::AreaEntered);
}

void ChangeProjectileComponent::AreaEntered(engine::Area2D* area) {
    auto* projectile = dynamic_cast<BattleProjectile*>(area->GetParent());
    if (!owner || !projectile || projectile->hitOver || !projectile->config)
        return;
    if (projectile->camp != owner->camp)
        return;
    if (!projectile->fireEveryLine && projectile->gridPos.y != owner->gridPos.y)
        return;
    for (const std::shared_ptr<ChangeProjectileConfig>& entry : projectileConfig) {
        if (!entry || entry->projectileName != projectile->config->name)
            continue;
        // The converter passes itself along, so the projectile can tell which one changed it.
        if (entry->projectileConfig)
            projectile->Change(entry->projectileConfig->GetProjectile(), this);
        // The first entry with the right name ends the search even when it holds no config, so
        // such an entry shields that projectile from later entries.
        return;
    }
}
