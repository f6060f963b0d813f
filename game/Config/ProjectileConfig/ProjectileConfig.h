#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resource.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"

// What a shooter fires: one projectile kind, or a uniform random choice among several.
class ProjectileConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "ProjectileConfig";

    std::vector<std::shared_ptr<ProjectileSingleConfig>> projectile;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // Drawn afresh for every shot and every conversion: the only entry, one entry drawn
    // uniformly when there are several, or null when there is none.
    std::shared_ptr<ProjectileSingleConfig> GetProjectile(engine::Random& random) const;
    // The same, drawn with the game's random generator.
    std::shared_ptr<ProjectileSingleConfig> GetProjectile() const;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
