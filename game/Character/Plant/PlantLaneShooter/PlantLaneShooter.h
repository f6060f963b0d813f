#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CollisionShape.h"
#include "engine/core/NodeRef.h"
#include "game/Character/Plant/PlantShooter/PlantShooter.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"

// A shooter into its own lane and the lanes directly above and below. fireConponent's reach
// holds, besides the own lane's shape, an upper and a lower one that are kept one cell above
// and below it every frame, so an enemy only beside the plant makes it fire. A side shot hits
// in its new lane from the moment it is made, while the plant slides it there, linearly over
// the slide time; the slide belongs to the plant (it pauses and ends with it) and lets go of a
// shot whose flight has ended, so a pooled shot flown again is never moved.
class PlantLaneShooter : public PlantShooter {
public:
    static constexpr engine::Vector2 kShotVelocity{500.0f, 0.0f};

    PlantLaneShooter(std::string name, const PlantShooterSpec& spec, double slideTime);

    // The spec's own-lane shots, the upper shot unless in the top lane, the lower shot unless
    // in the bottom lane, then the fire sound.
    void ProjectileCreate() override;

protected:
    void PlantReady() override;
    void KindStep(double delta) override;

    // The spec's shots into the plant's own lane.
    void OwnLaneShots();
    // Whether the lane `lineOffset` from the plant's (-1 above, +1 below) is on the lawn.
    bool HasLane(int lineOffset) const;
    // A shot from fireConponent into that lane, sliding there; none for a lane off the lawn.
    void SideShot(int lineOffset);

private:
    struct Slide {
        engine::NodeRef<BattleProjectile> shot;
        std::uint64_t flight = 0;
        float fromY = 0.0f;
        float byY = 0.0f;
        double elapsed = 0.0;
    };

    void ReachStep();
    void SlideStep(double delta);
    // Moves the shot on; false once the slide is over or the shot is no longer its flight's.
    bool SlideOn(Slide& slide, double delta) const;

    double slideTime_;
    engine::CollisionShape* upperShape_ = nullptr;
    engine::CollisionShape* lowerShape_ = nullptr;
    std::vector<Slide> slides_;
};
