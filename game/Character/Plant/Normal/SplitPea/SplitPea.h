#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// A pea forward and two backward a volley: a back head of its own fires the backward shots
// through fireConponentBack; only the front head's fire clip ends Fire.
class SplitPea : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/SplitPea/SplitPea";

    SplitPea();

    // Set by the scene, drawn with the head.
    skeleton::SkeletonSprite* backHeadSprite = nullptr;

    // The backward call: one shot back from fireConponentBack, then the fire sound.
    void ProjectileBackCreate();

    void IdleEntered() override;
    void IdleProcessing(double delta) override;
    void FireEntered() override;
    void FireProcessing(double delta) override;

protected:
    void PlantReady() override;
    void VolleyStepExtra(std::size_t step) override;

private:
    skeleton::AnimationState* backHeadState_ = nullptr;
};
