#pragma once

#include <memory>
#include <string_view>

#include "game/Config/ProjectileEventConfig/ProjectileEventConfig.h"

// Turns a zombie it strikes to the other side; plants and zombies already charmed stay as
// they are.
class ProjectileEventCharmConfig : public ProjectileEventConfig {
public:
    static constexpr std::string_view kTypeName = "ProjectileEventCharmConfig";

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleProjectile* projectile, BattleCharacter* firer, BattleCharacter* target,
                 bool isAoe) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
