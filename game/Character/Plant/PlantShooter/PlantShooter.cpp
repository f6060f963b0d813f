/*
 * Drives a shooter from fire signals to shots and clips. PlantReady fills the sprite table and
 * connects the fire signal; each signal enters or re-enters Fire and starts a volley coroutine.
 * The volley alone times the shots, while the clip alone decides when Fire ends, so shots may
 * still come after the plant is back in Idle. The sprite table lets one, three or no heads share
 * the same Idle and Fire code.
 */
#include "game/Character/Plant/PlantShooter/PlantShooter.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

namespace {

constexpr double kFireRestartWait = 0.1;
constexpr std::array<const char*, 3> kHeadIdleClips{"HeadIdle1", "HeadIdle2", "HeadIdle3"};
constexpr std::array<const char*, 3> kHeadFireClips{"HeadFire1", "HeadFire2", "HeadFire3"};

float RandomBetween(engine::Random& random, float from, float to) {
    // Equal ends return without a draw, so a fixed value does not advance the shared random
    // sequence.
    return from == to ? from : static_cast<float>(random.RandfRange(from, to));
}

}  // namespace

// The spec is held by reference and read throughout the plant's life, so it must outlive the
// plant.
PlantShooter::PlantShooter(std::string name, const PlantShooterSpec& spec)
    : BattlePlantKind(std::move(name)), spec_(spec) {
    state.AddState(
        "Idle", [this] { IdleEntered(); }, [this](double d) { IdleProcessing(d); });
    state.AddState(
        "Fire", [this] { FireEntered(); }, [this](double d) { FireProcessing(d); });
    state.AddTransition("IdleToFire", "Idle", "Fire");
    state.AddTransition("FireToFire", "Fire", "Fire");
    state.AddTransition("FireToIdle", "Fire", "Idle");
    ChartUse();
}

void PlantShooter::PlantReady() {
    FireSpritesTake();
    if (fireConponent)
        fireConponent->fireReady.Connect(this, [this] { FireReady(); });
}

void PlantShooter::FireReady() {
    // Each transition names its source state: a plant already in Fire ignores the first event and
    // restarts through the second.
    state.SendEvent("IdleToFire");
    state.SendEvent("FireToFire");
    StartCoroutine(Volley());
}

void PlantShooter::FireOver() {
    state.SendEvent("FireToIdle");
}

engine::Task PlantShooter::Volley() {
    double late = 0.0;
    for (std::size_t i = 0; i < spec_.volley.size(); ++i) {
        // Waits follow one another, so steps of 0.2 and 0.2 fall at 0.2 and 0.4 u. All waits of
        // one volley share `late`, which lives in the coroutine across them.
        co_await FireWait(fireConponent, spec_.volley[i].wait, &late);
        // The plant may have been destroyed during the wait; without this check it would still
        // shoot.
        if (IsDestroyed())
            co_return;
        for (int call = 0; call < spec_.volley[i].calls; ++call)
            ProjectileCreate();
        // Runs even for a step with zero calls, which SplitPea needs for its second backward shot.
        VolleyStepExtra(i);
    }
}

void PlantShooter::ProjectileCreate() {
    for (const PlantShooterSpec::Shot& shot : spec_.call)
        ShotCreate(shot);
    FireSound();
}

void PlantShooter::ShotCreate(const PlantShooterSpec::Shot& shot) {
    engine::Random& random = GetTree()->GetRandom();
    engine::Vector2 velocity = shot.velocity;
    // The default ends, 0 and 0, mean no draw and keep velocity.x at 500. Equal ends of any other
    // value keep it too.
    if (shot.speedMin != shot.speedMax)
        velocity.x = RandomBetween(random, shot.speedMin, shot.speedMax);
    const float offsetX = RandomBetween(random, shot.offsetMin.x, shot.offsetMax.x);
    const float offsetY = RandomBetween(random, shot.offsetMin.y, shot.offsetMax.y);
    Shoot(ShotComponent(shot.from), velocity, {offsetX, offsetY});
}

void PlantShooter::FireSpritesTake() {
    if (!spec_.head) {
        fireSprites_[0] = {BodyState(), "Idle", spec_.fireClip};
        return;
    }
    if (!spec_.threeHeads) {
        fireSprites_[0] = {HeadState(), "HeadIdle", spec_.fireClip};
        return;
    }
    // Heads are numbered from 1 while the table counts from 0, so entry 0 holds head 1 with
    // "HeadIdle1" and "HeadFire1".
    for (std::size_t i = 0; i < fireSprites_.size(); ++i)
        fireSprites_[i] = {HeadState(static_cast<int>(i) + 1), kHeadIdleClips[i],
                           kHeadFireClips[i]};
    // The count stays 1 for the other two layouts, so the span leaves out their empty entries.
    fireCount_ = fireSprites_.size();
}

FireConponent* PlantShooter::ShotComponent(PlantShooterSpec::FROM from) const {
    switch (from) {
        case PlantShooterSpec::FROM::FIRE2:
            return fireConponent2;
        case PlantShooterSpec::FROM::BACK:
            return fireConponentBack;
        case PlantShooterSpec::FROM::FIRE:
            break;
    }
    return fireConponent;
}

void PlantShooter::IdleEntered() {
    for (const FireSprite& sprite : FireSprites())
        ClipPlay(sprite.state, sprite.idleClip, true);
}

void PlantShooter::IdleProcessing(double /*delta*/) {
    // idleFactor applies only to a body without a head; with heads, both body and heads idle at 1.
    if (!spec_.head) {
        ClipScale(BodyState(), spec_.idleFactor);
        return;
    }
    for (const FireSprite& sprite : FireSprites()) {
        ClipFollowBody(sprite.state);
        ClipScale(sprite.state, 1.0f);
    }
    ClipScale(BodyState(), 1.0f);
}

void PlantShooter::FireEntered() {
    for (const FireSprite& sprite : FireSprites())
        ClipPlayFrom(sprite.state, sprite.fireClip);
    if (spec_.fireStartedTwice)
        StartCoroutine(ClipRestart(FireState(), spec_.fireClip, PlantWait(kFireRestartWait)));
}

void PlantShooter::FireProcessing(double /*delta*/) {
    for (const FireSprite& sprite : FireSprites())
        ClipScale(sprite.state, spec_.fireFactor);
    // The body keeps its usual pace while the heads fire at fireFactor.
    if (spec_.head)
        ClipScale(BodyState(), 1.0f);
}

engine::Task PlantShooter::ClipRestart(skeleton::AnimationState* animationState, const char* clip,
                                       engine::Task wait) {
    co_await wait;
    // The check looks at the present state, so a plant that left Fire and entered it again during
    // the wait also restarts its clip.
    if (!IsDestroyed() && state.IsInState("Fire"))
        ClipPlayFrom(animationState, clip);
}

// Without a head the body's fire clip ends Fire; with one, HeadClipCompleted does, so the body's
// clips must not.
void PlantShooter::BodyClipCompleted(const std::string& clip) {
    if (!spec_.head && clip == spec_.fireClip)
        FireOver();
}

void PlantShooter::HeadClipCompleted(const std::string& clip) {
    if (!spec_.head)
        return;
    const std::span<const FireSprite> sprites = FireSprites();
    // With three heads the first fire clip to end sends the plant to Idle. A later one that finds
    // it still there does nothing, as FireToIdle starts from Fire.
    if (std::any_of(sprites.begin(), sprites.end(),
                    [&clip](const FireSprite& sprite) { return clip == sprite.fireClip; }))
        FireOver();
}
