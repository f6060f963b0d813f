#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/core/Task.h"
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/Character/Plant/PlantShooterSpec/PlantShooterSpec.h"

// The shooter skeleton, in states Idle and Fire. A fire signal sends "IdleToFire" then
// "FireToFire", so the fire clip always starts afresh, and starts a volley beside any still
// running; the volley's waits belong to the plant, are never cancelled by a state change and
// end with it. The end of the fire clip sends "FireToIdle".
class PlantShooter : public BattlePlantKind {
public:
    PlantShooter(std::string name, const PlantShooterSpec& spec);

    const PlantShooterSpec& Spec() const { return spec_; }

    void FireReady();
    void FireOver();
    // One call of the volley: the spec's shots, then the fire sound once.
    virtual void ProjectileCreate();

    virtual void IdleEntered();
    virtual void IdleProcessing(double delta);
    virtual void FireEntered();
    virtual void FireProcessing(double delta);

protected:
    void PlantReady() override;
    void BodyClipCompleted(const std::string& clip) override;
    void HeadClipCompleted(const std::string& clip) override;

    virtual engine::Task Volley();
    // The extra calls a kind makes in a volley step besides ProjectileCreate.
    virtual void VolleyStepExtra(std::size_t /*step*/) {}
    // Starts the clip once from 0.4 s again after `wait`, if the plant is still in Fire.
    engine::Task ClipRestart(skeleton::AnimationState* animationState, const char* clip,
                             engine::Task wait);
    FireConponent* ShotComponent(PlantShooterSpec::FROM from) const;
    void ShotCreate(const PlantShooterSpec::Shot& shot);
    skeleton::AnimationState* FireState() const { return fireSprites_[0].state; }

private:
    // A sprite that plays the shooter's idle and fire clips: the body, the head or each of
    // three heads.
    struct FireSprite {
        skeleton::AnimationState* state = nullptr;
        const char* idleClip = "Idle";
        const char* fireClip = "Fire";
    };
    std::span<const FireSprite> FireSprites() const { return {fireSprites_.data(), fireCount_}; }
    void FireSpritesTake();

    const PlantShooterSpec& spec_;
    std::array<FireSprite, 3> fireSprites_{};
    std::size_t fireCount_ = 1;
};
