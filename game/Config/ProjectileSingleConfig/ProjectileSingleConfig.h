#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Resource.h"
#include "engine/core/Vector2.h"
#include "game/Config/ProjectileEventConfig/ProjectileEventConfig.h"

// Every switch of one projectile kind's flight.
class ProjectileSingleConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "ProjectileSingleConfig";

    // Which camps the projectile strikes, seen from its own camp.
    enum class CHECKMODE { OTHERCAMP, SELFCAMP, ALLCAMP };
    static constexpr std::array<std::pair<std::string_view, CHECKMODE>, 3> kCheckModeNames{{
        {"OTHERCAMP", CHECKMODE::OTHERCAMP},
        {"SELFCAMP", CHECKMODE::SELFCAMP},
        {"ALLCAMP", CHECKMODE::ALLCAMP},
    }};

    // Conversion match and splash-sound key.
    std::string name;
    CHECKMODE checkMode = CHECKMODE::OTHERCAMP;
    // A texture path, or a scene path drawn instead of it.
    std::string projectileTexture;
    std::string projectileScene;
    // Scene paths of effects that follow the projectile.
    std::vector<std::string> followScene;
    bool onGround = false;
    bool penetrate = false;
    // Characters pierced before the flight ends; 0 means unlimited.
    int penetrateNum = 0;
    // Chance 0..1 that a pierce keeps the flight going.
    float penetratePercentage = 1.0f;
    bool bowling = false;
    // Pixels per second across lanes after a deflection.
    float bowlingYSpeed = 200.0f;
    bool boomerang = false;
    // Seconds until the shot has turned round.
    float boomerangTime = 1.0f;
    bool track = false;
    // Seconds before homing starts.
    float trackDelay = 0.0f;
    bool missile = false;
    // Pixels: top of the lob's arc.
    float missileMaxHigh = 200.0f;
    bool rotate = false;
    // Radians per second.
    float rotateScale = 0.0f;
    bool aoe = false;
    // Cells the area splash reaches beyond the one hit, per axis.
    engine::Vector2 aoeSpread;
    // Sound path of the splash.
    std::string splashAudio;
    // Pooled scene path of the splash effect; empty for none.
    std::string splashScene;
    std::vector<std::shared_ptr<ProjectileEventConfig>> event;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
