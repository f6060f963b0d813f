#pragma once

#include <memory>
#include <string>

#include "engine/core/Area2D.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Component/Component/Component.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"

class BattleProjectile;

// The timed shooter of a character: a direct child of it, which it takes as its owner when
// ready. It says when a shot is due and a target is in reach (fireReady), and makes the pooled
// projectiles at the owner's fire point with the right lane and height.
//
// The timer runs in the owner's time (delta x animeScale). Once it has reached fireInterval it
// stops and waits for a target, fires in the very frame one shows (also the frame the interval
// is reached) and keeps the overshoot; it fires at most once a frame, also with a fireInterval
// of 0 or less.
class FireConponent : public Component {
public:
    using CAMP = BattleCharacter::CAMP;
    // Frame times summed in a float fall a hair short of the interval; this much short counts.
    static constexpr float kDueTolerance = 1e-4f;

    explicit FireConponent(std::string name = "FireConponent");

    // The fire point; the owner's own position without one.
    engine::Node2D* firePosMarker = nullptr;
    std::shared_ptr<ProjectileConfig> projectileConfig;
    // Reach: the whole field instead of checkArea.
    bool checkGround = false;
    engine::Area2D* checkArea = nullptr;
    // Owner-speed seconds between shots.
    float fireInterval = 1.0f;
    bool fireEveryLine = false;

    float timer = 0.0f;
    BattleCharacter* owner = nullptr;

    engine::Signal<> fireReady;

    // factor x fireInterval / owner animeScale seconds: a kind's wait between the fire signal
    // and its volley. A stopped owner (animeScale 0 or below) waits the unscaled time instead
    // of for ever.
    double FireWaitTime(double factor) const;

    // velocity px/s (kinds pass speed x their x scale), the projectile's camp, an offset from
    // the fire point and a lane offset. Null when the pool or the config gives no projectile.
    BattleProjectile* ProjectileCreate(engine::Vector2 velocity, CAMP camp,
                                       engine::Vector2 posOffset = {}, int lineOffset = 0);
    // The same at a given global position: no offset and no heights; the shot starts at the
    // ground height of its lane under that position.
    BattleProjectile* ProjectileCreatePos(engine::Vector2 pos, engine::Vector2 velocity, CAMP camp,
                                          engine::Vector2 posOffset = {}, int lineOffset = 0);

protected:
    void ComponentReady() override;
    void Process(double delta) override;

private:
    bool IsDue() const;
    bool HasTarget() const;
    // The cell height of `lane` under x; 0 off the lawn.
    static float LaneGroundHeight(float x, int lane);
    engine::Vector2 FirePoint() const;
    // The "shot" line of the run's log, while one is written.
    void ShotLog(const BattleProjectile& projectile) const;
    // Steps 1-4 of making a shot: pop, config, lob target, placing.
    BattleProjectile* ProjectilePrepare(engine::Vector2 pos, int lineOffset,
                                        std::shared_ptr<ProjectileSingleConfig>& config);
};
