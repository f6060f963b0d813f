/*
 * Drives the zombie side of the shared character base. SideStep() runs per step: it offsets the
 * body while it is partly underground, advances the near-death clock, then tries to start walking.
 * Walk() is not called directly by Rise() or by the end of a stop; both set walkPending_, and
 * WalkStep() acts on it once nothing blocks the walk. Rise() drives surface_ through a tween that
 * ends in RiseFinished().
 */
#include "game/Character/BattleZombie/BattleZombie.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BreakPart/BreakPartDrop/BreakPartDrop.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Particles/Dirt/Dirt/Dirt.h"

BattleZombie::BattleZombie(std::string name) : BattleCharacter(std::move(name)) {
    camp = CAMP::ZOMBIE;
}

void BattleZombie::Charm() {
    if (charm)
        return;
    charm = true;
    camp = Enemy(camp);
    CampLayerRefresh();
    // The current scale is mirrored, not replaced, so 1.2 becomes -1.2. A second pass would turn
    // the zombie back, which the charm check above prevents.
    const engine::Vector2 scale = spriteGroup->GetScale();
    spriteGroup->SetScale({-scale.x, scale.y});
}

void BattleZombie::Rise(float duration) {
    // A tween left from an earlier rise would keep writing surface_ and end the new rise early.
    if (riseTween_)
        riseTween_->Kill();
    rising_ = true;
    SurfacePosSet(0.0f);
    RiseDirtCreate();
    // Written as a negation so that NaN, like zero and negative durations, finishes the rise at
    // once.
    if (!(duration > 0.0f)) {
        RiseFinished();
        return;
    }
    riseTween_ = CreateTween();
    riseTween_->TweenMethod<float>([this](float fraction) { SurfacePosSet(fraction); }, 0.0f, 1.0f,
                                   duration);
    riseTween_->TweenCallback([this] { RiseFinished(); });
}

void BattleZombie::Garlic() {
    const int lane = GarlicLane();
    if (lane < 0)
        return;
    // The lane changes at once, while the body takes kGarlicMoveTime to glide there.
    gridPos.y = lane;
    CreateTween()->TweenY(this, BattleManager::Get().GetLineHeight(lane), kGarlicMoveTime);
}

void BattleZombie::BreakPartCreate(const std::string& partName, engine::Node2D* marker,
                                   engine::Vector2 velocity) {
    const auto found = breakPartConfig.find(partName);
    if (!marker || found == breakPartConfig.end() || !found->second)
        return;
    if (auto* drop = ObjectManager::Get().PoolPop<BreakPartDrop>(BreakPartDrop::kScenePath))
        drop->Init(*found->second, *marker, GetGlobalPosition().y, velocity);
}

void BattleZombie::RiseDirtCreate() {
    if (auto* dirt = ObjectManager::Get().PoolPop<Dirt>(kDirtScene)) {
        dirt->Init();
        dirt->SetGlobalPosition(GetGlobalPosition());
    }
}

void BattleZombie::SurfacePosSet(float fraction) {
    surface_ = std::clamp(fraction, 0.0f, 1.0f);
}

float BattleZombie::HpScaleModifier() const {
    return BattleManager::Get().zombieHpScale;
}

float BattleZombie::HpAddModifier() const {
    return BattleManager::Get().zombieHpAdd;
}

float BattleZombie::AnimeScaleModifier() const {
    return BattleManager::Get().zombieAnimeScale;
}

void BattleZombie::SideReady() {
    instance->hpEmpty.Connect(this, [this] { DieDrop(); });
}

void BattleZombie::SideStep(double delta) {
    // At surface_ 0.25 the body is pushed down by 0.75 * 150 = 112.5.
    if (surface_ < 1.0f)
        spriteGroup->SetPosition(spriteGroup->GetPosition() +
                                 engine::Vector2{0.0f, (1.0f - surface_) * kSinkDepth});
    NearDieStep(delta);
    WalkStep();
}

void BattleZombie::SideStopFinished() {
    walkPending_ = true;
}

void BattleZombie::DieDrop() {
    BattleManager& battle = BattleManager::Get();
    if (battle.zombieDropSun > 0.0f) {
        if (engine::Node2D* sun = battle.CreateSun(battle.zombieDropSun))
            sun->SetGlobalPosition(GetGlobalPosition());
    }
}

void BattleZombie::WalkStep() {
    // The request stays pending while any of these holds, so the walk is delayed and not lost.
    if (!walkPending_ || rising_ || z > 0.0f || instance->nearDie)
        return;
    if (!BattleManager::Get().battleStart)
        return;
    // Cleared before the call, so a Walk() that itself leads to a new request, such as through
    // Rise(0), keeps it.
    walkPending_ = false;
    Walk();
}

void BattleZombie::NearDieStep(double delta) {
    if (!instance->nearDie)
        return;
    // At animeScale 0.5 the limit of 10 takes 20 seconds of delta; a negative scale counts as 0,
    // so the clock can't run back.
    nearDieTime_ += delta * std::max(animeScale, 0.0f);
    if (nearDieTime_ >= kNearDieLimit)
        Destroy();
}

void BattleZombie::RiseFinished() {
    SurfacePosSet(1.0f);
    rising_ = false;
    walkPending_ = true;
}

// With 5 rows, lane 0 gives 1, lane 4 gives 3, and lane 2 gives 1 or 3 at random. Outside a tree a
// middle lane goes to the next higher index.
int BattleZombie::GarlicLane() const {
    const int rows = BattleManager::Get().GetBattleGridNum().y;
    if (rows < 2 || gridPos.y < 0 || gridPos.y >= rows)
        return -1;
    if (gridPos.y == 0)
        return 1;
    if (gridPos.y == rows - 1)
        return rows - 2;
    const bool up = GetTree() && GetTree()->GetRandom().RandiRange(0, 1) == 0;
    return up ? gridPos.y - 1 : gridPos.y + 1;
}
