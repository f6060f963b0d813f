#pragma once

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "engine/core/Task.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Component/General/FireConponent/FireConponent.h"
#include "game/Component/General/RangeEffectComponent/RangeEffectComponent.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/TrackEntry.h"
#include "statechart/StateChart.h"

// What every plant kind builds on: its sprites and their animation states (track 0 only), its
// state chart, its fire components and the clip, skin and wait helpers of the kinds.
//
// Ready: the base first; then the kind takes its sprites' animation states and connects their
// clip-completed signals, then the kind's own PlantReady(); the chart enters its first state
// only after all of that. A kind without a chart plays "Idle" looping on its body and keeps the
// body at factor 1.
class BattlePlantKind : public BattlePlant {
public:
    static constexpr const char* kFireStream = "Assets/Audio/Effect/Fire/Fire";
    static constexpr float kFireSkip = 0.4f;

    explicit BattlePlantKind(std::string name);

    // Set by the scene before the plant enters the tree; the head is drawn over the body.
    skeleton::SkeletonSprite* bodySprite = nullptr;
    skeleton::SkeletonSprite* headSprite = nullptr;
    // Kinds with three heads have these instead of headSprite, each with its own clips.
    skeleton::SkeletonSprite* headSprite1 = nullptr;
    skeleton::SkeletonSprite* headSprite2 = nullptr;
    skeleton::SkeletonSprite* headSprite3 = nullptr;
    FireConponent* fireConponent = nullptr;
    FireConponent* fireConponent2 = nullptr;
    FireConponent* fireConponentBack = nullptr;
    // One-use kinds: the effect they apply, and the square it looks at (area kinds only).
    RangeEffectComponent* rangeEffectComponent = nullptr;
    engine::Area2D* attackArea = nullptr;
    engine::RectangleShape* cheakCollisionShape = nullptr;
    std::string fireStream = kFireStream;
    statechart::StateChart state;

    skeleton::AnimationState* BodyState() const { return bodyState_; }
    // A fresh skin "Current" of just the named skin of the sprite's data (empty for a name the
    // data lacks), set on the sprite.
    static void SkinShow(skeleton::SkeletonSprite* sprite, std::string_view skinName);
    skeleton::AnimationState* HeadState() const { return headState_; }
    // Head 1, 2 or 3 of a three-headed kind.
    skeleton::AnimationState* HeadState(int number) const { return headStates_.at(number - 1); }

protected:
    void KindReady() final;
    void KindStep(double delta) override;

    // The kind's own readiness, after the sprites' states exist and before the chart starts.
    virtual void PlantReady() {}
    // Clip completion on track 0 of the body or of a head: `clip` is the name current there.
    virtual void BodyClipCompleted(const std::string& /*clip*/) {}
    virtual void HeadClipCompleted(const std::string& /*clip*/) {}

    // Wired by the kinds that have a chart; the chart is started by the base after ready.
    void ChartUse() {
        chartUsed_ = true;
        UseStateChart(&state);
    }
    bool HasChart() const { return chartUsed_; }

    void _on_body_sprite_animation_completed(skeleton::SkeletonSprite* sprite,
                                             skeleton::AnimationState* animationState,
                                             skeleton::TrackEntry& entry);
    void _on_head_sprite_animation_completed(skeleton::SkeletonSprite* sprite,
                                             skeleton::AnimationState* animationState,
                                             skeleton::TrackEntry& entry);

    static void ClipPlay(skeleton::AnimationState* animationState, std::string_view clip,
                         bool loop);
    // Once, with the clip's first `from` s skipped.
    static void ClipPlayFrom(skeleton::AnimationState* animationState, std::string_view clip,
                             float from = kFireSkip);
    // Time scale factor x animeScale.
    void ClipScale(skeleton::AnimationState* animationState, float factor) const;
    // Sets the head's current entry to the body's animation time, so idle motions stay in step.
    void ClipFollowBody(skeleton::AnimationState* head) const;

    // A wait of factor u on `fire` (u = fireInterval / animeScale s, read when the wait starts).
    // While the plant's time stands still the wait does not start: it holds until the time runs
    // again, so a frozen plant never fires early and nothing is divided by zero. With `late`,
    // the wait is shortened by *late, the overshoot of the wait before it in the same sequence,
    // and leaves its own there, so a run of short waits does not drift by whole frames.
    engine::Task FireWait(const FireConponent* fire, double factor, double* late = nullptr);
    // A plain wait of `seconds` / animeScale, held the same way.
    engine::Task PlantWait(double seconds);
    // Plays the fire sound once on "Sfx".
    void FireSound() const;
    static void SoundPlay(const std::string& stream);
    // Sizes the attack square to `cells` x the lawn's cell size on both axes, centred on the
    // middle of the plant's cell.
    void AttackAreaFit(float cells);
    // The log's "effect": the plant acted on `targets` characters.
    void EffectLog(int targets, const nlohmann::json& more = nlohmann::json::object()) const;
    // A shot from `fire` at velocity x the plant's scale, in its own camp; null when none left.
    BattleProjectile* Shoot(FireConponent* fire, engine::Vector2 velocity,
                            engine::Vector2 posOffset = {}, int lineOffset = 0);

private:
    engine::Task TimeRunning();
    void SpriteConnect(skeleton::SkeletonSprite* sprite, skeleton::AnimationState*& animationState,
                       bool head);

    skeleton::AnimationState* bodyState_ = nullptr;
    skeleton::AnimationState* headState_ = nullptr;
    std::array<skeleton::AnimationState*, 3> headStates_{};
    bool chartUsed_ = false;
};
