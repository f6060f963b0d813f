#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/BaseButton.h"
#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"
#include "game/Battle/PropPicture/PropPicture.h"
#include "game/Component/General/BodyMoveComponent/BodyMoveComponent.h"

// A sun on the battlefield, pooled under the sun control. BattleManager::CreateSun pops it,
// calls Init() and sets aliveTime and sunNum; the caller places it and sets its motion.
//
// While aliveTime is above 0 the sun waits unseen: it does not move, count or take clicks.
// Then it shows, moves through bodyMoveComponent, stops moving when its MoveStopTime runs out
// and fades out over the last kFadeTime s before its DieDownTime, when it goes back to the
// pool uncollected. Its times count from when it shows.
//
// Collection: a left click on the sun collects it, and the click goes no further (it plants
// nothing on the lawn below). While BattleManager::sunAutomaticCollect is on, a sun also
// collects itself once it has lain still for kAutoCollectDelay s. Collecting hands sunNum,
// rounded to a whole number, to SunControl::SunCollect at once; then the sun flies to the sun
// counter and goes back to the pool.
class BattleSun : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Battle/BattleSun/BattleSun";
    static constexpr float kRadius = 30.0f;
    static constexpr float kDefaultSunNum = 25.0f;
    // A sun that no one gives a DieDownTime lasts this long.
    static constexpr double kDefaultDieDownTime = 16.0;
    static constexpr double kFadeTime = 1.0;
    static constexpr double kAutoCollectDelay = 1.0;
    static constexpr double kCollectFlyTime = 0.5;
    // Where the sun counter sits on the screen, canvas px.
    static constexpr engine::Vector2 kCounterScreenPos{40.0f, 40.0f};

    explicit BattleSun(std::string name = "BattleSun");

    // Seconds left before the sun shows; set to the creation delay.
    float aliveTime = 0.0f;
    float sunNum = kDefaultSunNum;
    BodyMoveComponent* bodyMoveComponent = nullptr;

    // Back to a fresh sun: no wait, default value and lifetime, no motion, not collected.
    void Init();
    // Stops the motion that many seconds after the sun shows.
    void MoveStopTime(float seconds);
    // The sun is gone that many seconds after it shows.
    void DieDownTime(float seconds);
    // Adds sunNum to the counter once; a waiting or collected sun ignores it.
    void Collect();
    bool IsCollected() const { return collected_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void PhysicsProcess(double delta) override;
    void Process(double delta) override;

private:
    PropPicture picture_{"Assets/Skeleton/Prop/Sun/Sun.json", "Sun"};
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    bool IsWaiting() const { return aliveTime > 0.0f; }
    void WaitStep(double delta);
    void LiveStep(double delta);
    void AutoCollectStep(double delta);
    void FlyStep(double delta);
    // The sun counter in the sun's layer space, through the camera for world suns.
    engine::Vector2 CounterPosition() const;
    void Finish();

    engine::BaseButton* collectButton_ = nullptr;
    double moveStopLeft_ = kNever;
    double dieDownLeft_ = kDefaultDieDownTime;
    double stillTime_ = 0.0;
    bool collected_ = false;
    double flyTime_ = 0.0;
    engine::Vector2 flyFrom_;
    engine::Vector2 flyTo_;
};
