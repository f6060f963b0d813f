#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resource.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"

// One conversion of a converter plant: projectiles of this name become this projectile.
class ChangeProjectileConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "ChangeProjectileConfig";

    // The `name` of the projectile kind to convert.
    std::string projectileName;
    std::shared_ptr<ProjectileConfig> projectileConfig;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
