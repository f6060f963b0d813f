/*
 * Takes a pooled sun through waiting, lying or moving, and flying to the counter. The stage is not
 * stored as such: it follows from aliveTime and the collected flag, which Process checks to pick a
 * step. A click and the automatic timer both go through Collect, and both endings, timeout and
 * arrival, go through Finish. Init overwrites the delay, value and times, so callers set those
 * after it.
 */
#include "game/Battle/BattleSun/BattleSun.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasLayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/TimeTolerance.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GUI/BattleControl/SunControl/SunControl.h"
#include "game/ObjectManager/ObjectManager.h"

namespace {


}  // namespace

BattleSun::BattleSun(std::string name) : engine::Node2D(std::move(name)) {
    bodyMoveComponent = CreateChild<BodyMoveComponent>();
    collectButton_ = CreateChild<engine::BaseButton>("CollectButton");
    collectButton_->SetPosition({-kRadius, -kRadius});
    collectButton_->SetSize({2.0f * kRadius, 2.0f * kRadius});
    collectButton_->buttonDown.Connect(this, &BattleSun::Collect);
}

void BattleSun::Init() {
    aliveTime = 0.0f;
    sunNum = kDefaultSunNum;
    bodyMoveComponent->MoveClear();
    moveStopLeft_ = kNever;
    dieDownLeft_ = kDefaultDieDownTime;
    stillTime_ = 0.0;
    collected_ = false;
    flyTime_ = 0.0;
    // Undoes the fade or flight alpha left from the sun's previous use; the mouse filter below is
    // restored for the same reason.
    SetModulate({});
    collectButton_->SetMouseFilter(engine::Control::MouseFilter::Stop);
}

void BattleSun::MoveStopTime(float seconds) {
    moveStopLeft_ = seconds;
}

void BattleSun::DieDownTime(float seconds) {
    dieDownLeft_ = seconds;
}

void BattleSun::Collect() {
    if (IsWaiting() || collected_)
        return;
    collected_ = true;
    bodyMoveComponent->MoveClear();
    // A flying sun lets clicks through to whatever lies under it.
    collectButton_->SetMouseFilter(engine::Control::MouseFilter::Ignore);
    flyFrom_ = GetGlobalPosition();
    flyTo_ = CounterPosition();
    // Without a sun control the sun still flies off, but nothing is added.
    if (SunControl* sunControl = BattleManager::Get().GetSunControl())
        sunControl->SunCollect(static_cast<int>(std::lround(sunNum)));
}

void BattleSun::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    if (IsWaiting())
        return;
    picture_.Draw(canvas, toCanvas, GetDrawModulate());
}

void BattleSun::PhysicsProcess(double /*delta*/) {
    // Runs before the motion's own step, so a waiting or collected sun never moves.
    bodyMoveComponent->SetProcessing(!IsWaiting() && !collected_);
}

void BattleSun::Process(double delta) {
    if (IsWaiting()) {
        WaitStep(delta);
        return;
    }
    Show();
    if (collected_)
        FlyStep(delta);
    else
        LiveStep(delta);
}

void BattleSun::WaitStep(double delta) {
    Hide();
    aliveTime -= static_cast<float>(delta);
}

void BattleSun::LiveStep(double delta) {
    moveStopLeft_ -= delta;
    if (moveStopLeft_ <= engine::kTimeTolerance) {
        bodyMoveComponent->MoveClear();
        // Back to infinity, which subtracting delta never lowers, so the stop happens once and a
        // motion set later is not cleared.
        moveStopLeft_ = kNever;
    }
    dieDownLeft_ -= delta;
    if (dieDownLeft_ <= engine::kTimeTolerance) {
        Finish();
        // The sun is already back in the pool, so it must not go on to fade or collect itself.
        return;
    }
    // Stays at 1 until the last second, then follows the time left: 0.25 s left gives alpha 0.25.
    SetModulate(engine::Color{}.WithAlpha(static_cast<float>(std::min(1.0, dieDownLeft_ / kFadeTime))));
    AutoCollectStep(delta);
}

void BattleSun::AutoCollectStep(double delta) {
    if (!BattleManager::Get().sunAutomaticCollect || bodyMoveComponent->IsMoving()) {
        // Moving again or switching the option off restarts the count, so only unbroken rest adds
        // up.
        stillTime_ = 0.0;
        return;
    }
    stillTime_ += delta;
    if (stillTime_ >= kAutoCollectDelay - engine::kTimeTolerance)
        Collect();
}

void BattleSun::FlyStep(double delta) {
    flyTime_ += delta;
    // Capped at 1 so a long frame cannot overshoot the counter; at 0.25 s t is 0.5 and the alpha
    // 0.75.
    const auto t = static_cast<float>(std::min(1.0, flyTime_ / kCollectFlyTime));
    SetGlobalPosition(flyFrom_ + (flyTo_ - flyFrom_) * t);
    SetModulate(engine::Color{}.WithAlpha(1.0f - 0.5f * t));
    if (t >= 1.0f)
        Finish();
}

engine::Vector2 BattleSun::CounterPosition() const {
    const engine::CanvasLayer* layer = GetCanvasLayer();
    const engine::Transform2D toScreen =
        layer ? layer->GetTransform() : GetTree()->GetCanvasTransform();
    return toScreen.AffineInverse().Xform(kCounterScreenPos);
}

void BattleSun::Finish() {
    ObjectManager::Get().PoolPush(this);
}
