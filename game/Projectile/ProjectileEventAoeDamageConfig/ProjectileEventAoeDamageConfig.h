#pragma once

#include <memory>
#include <string_view>

#include "game/Config/ProjectileEventConfig/ProjectileEventConfig.h"

// Deals num damage (armour first) to each character the area splash reaches; the one struck
// directly takes only what its direct events give.
class ProjectileEventAoeDamageConfig : public ProjectileEventConfig {
public:
    static constexpr std::string_view kTypeName = "ProjectileEventAoeDamageConfig";

    float num = 20.0f;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleProjectile* projectile, BattleCharacter* firer, BattleCharacter* target,
                 bool isAoe) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
