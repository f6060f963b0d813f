#pragma once

#include <memory>
#include <string_view>

#include "game/Config/ProjectileEventConfig/ProjectileEventConfig.h"

// Holds every character it strikes, directly or by the splash, at half speed for time s.
class ProjectileEventSlowConfig : public ProjectileEventConfig {
public:
    static constexpr std::string_view kTypeName = "ProjectileEventSlowConfig";

    float time = 10.0f;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleProjectile* projectile, BattleCharacter* firer, BattleCharacter* target,
                 bool isAoe) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
