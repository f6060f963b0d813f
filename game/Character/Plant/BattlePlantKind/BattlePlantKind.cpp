/*
 * Turns the sprites' animation signals into two hooks for the derived kinds, and gives those kinds
 * helpers for clips, skins, shots and waits that accept a missing sprite, state or fire component.
 * KindReady stores the animation states and connects the signals; a completion on track 0 then
 * passes through CompletedClip to BodyClipCompleted or HeadClipCompleted. animeScale is the clock
 * they share: ClipScale multiplies by it and the waits divide by it, which is why the waits first
 * go through TimeRunning.
 */
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "game/AudioManager/AudioManager.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GUI/BattleControl/PlantControl/PlantControl.h"
#include "skeleton/Skin.h"

BattlePlantKind::BattlePlantKind(std::string name) : BattlePlant(std::move(name)) {}

void BattlePlantKind::KindReady() {
    SpriteConnect(bodySprite, bodyState_, false);
    SpriteConnect(headSprite, headState_, true);
    SpriteConnect(headSprite1, headStates_[0], true);
    SpriteConnect(headSprite2, headStates_[1], true);
    SpriteConnect(headSprite3, headStates_[2], true);
    // Idle starts before PlantReady, so a kind without a chart can still replace the clip there.
    if (!HasChart())
        ClipPlay(bodyState_, "Idle", true);
    PlantReady();
}

// The handler captures the referenced pointer itself, not its value, and reads it when the signal
// comes. Pass only members of the plant here; a local variable would dangle after the call.
void BattlePlantKind::SpriteConnect(skeleton::SkeletonSprite* sprite,
                                    skeleton::AnimationState*& animationState, bool head) {
    if (!sprite)
        return;
    animationState = sprite->GetAnimationState();
    sprite->animationCompleted.Connect(
        this, [this, sprite, head, &animationState](skeleton::TrackEntry& entry) {
            if (head)
                _on_head_sprite_animation_completed(sprite, animationState, entry);
            else
                _on_body_sprite_animation_completed(sprite, animationState, entry);
        });
}

// Repeated each step so that a change of animeScale reaches the running clip. A kind with a chart
// has to set the scale itself, for instance in its state processing.
void BattlePlantKind::KindStep(double /*delta*/) {
    if (!HasChart())
        ClipScale(bodyState_, 1.0f);
}

namespace {

// The clip current on track 0 when the signal comes; empty for other tracks.
const std::string* CompletedClip(skeleton::AnimationState* animationState,
                                 const skeleton::TrackEntry& entry) {
    if (!animationState || entry.TrackIndex() != 0)
        return nullptr;
    // The name comes from the entry playing now, not from the one that completed. If another clip
    // has already taken track 0, that clip's name is reported.
    const skeleton::TrackEntry* current = animationState->GetCurrent(0);
    return current ? &current->AnimationName() : nullptr;
}

}  // namespace

void BattlePlantKind::_on_body_sprite_animation_completed(skeleton::SkeletonSprite* /*sprite*/,
                                                          skeleton::AnimationState* animationState,
                                                          skeleton::TrackEntry& entry) {
    // The name lives in the skeleton data, so it stays valid when the reaction starts a clip.
    if (const std::string* clip = CompletedClip(animationState, entry))
        BodyClipCompleted(*clip);
}

// HeadClipCompleted gets the clip name but not the head, so a three-headed kind is called for each
// of its heads without being told which one finished.
void BattlePlantKind::_on_head_sprite_animation_completed(skeleton::SkeletonSprite* /*sprite*/,
                                                          skeleton::AnimationState* animationState,
                                                          skeleton::TrackEntry& entry) {
    if (const std::string* clip = CompletedClip(animationState, entry))
        HeadClipCompleted(*clip);
}

void BattlePlantKind::ClipPlay(skeleton::AnimationState* animationState, std::string_view clip,
                               bool loop) {
    if (animationState)
        animationState->SetAnimation(0, clip, loop);
}

void BattlePlantKind::ClipPlayFrom(skeleton::AnimationState* animationState, std::string_view clip,
                                   float from) {
    if (!animationState)
        return;
    animationState->SetAnimation(0, clip, false);
    skeleton::TrackEntry* current = animationState->GetCurrent(0);
    // The skip applies only if the requested clip really became current; any other entry keeps its
    // time.
    if (current && current->AnimationName() == clip)
        current->SetTrackTime(from);
}

// With factor 3 and animeScale 0.5 the clips run at 1.5 times their own speed; at animeScale 0
// they stand still.
void BattlePlantKind::ClipScale(skeleton::AnimationState* animationState, float factor) const {
    if (animationState)
        animationState->timeScale = factor * animeScale;
}

void BattlePlantKind::ClipFollowBody(skeleton::AnimationState* head) const {
    skeleton::TrackEntry* headEntry = head ? head->GetCurrent(0) : nullptr;
    const skeleton::TrackEntry* bodyEntry = bodyState_ ? bodyState_->GetCurrent(0) : nullptr;
    if (headEntry && bodyEntry)
        headEntry->SetTrackTime(bodyEntry->AnimationTime());
}

void BattlePlantKind::SkinShow(skeleton::SkeletonSprite* sprite, std::string_view skinName) {
    if (!sprite || !sprite->GetSkeleton())
        return;
    // AddSkin merges into what is there, so starting from a new skin keeps parts of the previous
    // look from staying on.
    skeleton::Skin current = skeleton::SkeletonSprite::NewSkin("Current");
    if (const skeleton::Skin* named = sprite->FindSkin(skinName))
        current.AddSkin(*named);
    sprite->SetSkin(current);
}

// Ends at once while time runs, and also when the plant is destroyed, in which case animeScale may
// still be 0. Callers therefore have to test IsDestroyed() before they divide by it.
engine::Task BattlePlantKind::TimeRunning() {
    // Timers made while others fire count from the next frame, so this polls once a frame.
    while (animeScale <= 0.0f && !IsDestroyed())
        co_await GetTree()->CreateTimer(0.0);
}

// An early return for a destroyed plant looks like a finished wait, so the caller has to test
// IsDestroyed() itself. What `late` points to must outlive the wait, because it is written after
// the timer has fired.
engine::Task BattlePlantKind::FireWait(const FireConponent* fire, double factor, double* late) {
    co_await TimeRunning();
    if (IsDestroyed())
        co_return;
    // Without a fire component the factor counts as seconds: 0.5 at animeScale 2 waits 0.25 s.
    const double wait = fire ? fire->FireWaitTime(factor) : factor / animeScale;
    // A 0.2 s wait that follows an overshoot of 0.015 s is set to 0.185 s. An overshoot longer
    // than the wait gives 0, never a negative time. The shared pointer keeps the timer alive so
    // that its own overshoot can be read afterwards.
    std::shared_ptr<engine::SceneTreeTimer> timer =
        GetTree()->CreateTimer(std::max(wait - (late ? *late : 0.0), 0.0));
    co_await timer;
    if (late)
        *late = timer->Overshoot();
}

engine::Task BattlePlantKind::PlantWait(double seconds) {
    co_await TimeRunning();
    if (IsDestroyed())
        co_return;
    // The scale is read once, when the timer is made: 3 s at animeScale 0.5 take 6 s, even if the
    // scale changes meanwhile.
    co_await GetTree()->CreateTimer(seconds / animeScale);
}

void BattlePlantKind::FireSound() const {
    SoundPlay(fireStream);
}

void BattlePlantKind::SoundPlay(const std::string& stream) {
    AudioManager::Get().AudioPlay(stream, AudioManager::kSfxBus);
}

BattleProjectile* BattlePlantKind::Shoot(FireConponent* fire, engine::Vector2 velocity,
                                         engine::Vector2 posOffset, int lineOffset) {
    if (!fire)
        return nullptr;
    const engine::Vector2 scale = GetScale();
    // Each axis is scaled by itself, so a plant mirrored with scale (-1, 1) turns a velocity of
    // (300, 0) into (-300, 0). posOffset is passed on unscaled.
    return fire->ProjectileCreate({velocity.x * scale.x, velocity.y * scale.y}, camp, posOffset,
                                  lineOffset);
}

void BattlePlantKind::AttackAreaFit(float cells) {
    if (!cheakCollisionShape)
        return;
    const engine::Vector2 cell = BattleManager::Get().GetBattleGridSize();
    // Both axes scale separately, so the area has the cell's proportions: cells of 80 x 100 with
    // `cells` 2.5 give 200 x 250.
    const engine::Vector2 size = cell * cells;
    // The plant stands on its cell's ground point, GridOffsetY below the cell's top.
    const engine::Vector2 centre{0.0f, 0.5f * cell.y - PlantControl::GridOffsetY};
    // Moving a shape re-indexes its area, so only a change of the cell size moves it.
    if (cheakCollisionShape->GetSize() != size)
        cheakCollisionShape->SetSize(size);
    if (cheakCollisionShape->GetOffset() != centre)
        cheakCollisionShape->SetOffset(centre);
}

void BattlePlantKind::EffectLog(int targets, const nlohmann::json& more) const {
    nlohmann::json fields = {{"kind", GetName()}, {"cell", {gridPos.x, gridPos.y}},
                             {"targets", targets}};
    // update() overwrites equal keys, so an entry in `more` replaces the standard field of the
    // same name.
    fields.update(more);
    GetTree()->Log("effect", fields);
}
