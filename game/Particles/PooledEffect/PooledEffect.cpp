/*
 * Runs the life of a pooled effect: Create pops, restarts and places it, Process counts the time
 * and pushes it back, and subclasses draw from GetTime() and Fade().
 */
#include "game/Particles/PooledEffect/PooledEffect.h"

#include "engine/core/TimeTolerance.h"
#include "game/ObjectManager/ObjectManager.h"

PooledEffect::PooledEffect(std::string name, double lifeTime)
    : engine::Node2D(std::move(name)), lifeTime_(lifeTime) {
    SetZIndex(kZIndex);
}

PooledEffect* PooledEffect::Create(std::string_view scene, engine::Vector2 pos) {
    auto* effect = ObjectManager::Get().PoolPop<PooledEffect>(scene);
    if (effect) {
        effect->Init();
        effect->SetGlobalPosition(pos);
    }
    return effect;
}

void PooledEffect::Init() {
    // A recycled instance still holds its last run's time and would otherwise end on its first
    // frame.
    time_ = 0.0;
}

void PooledEffect::Process(double delta) {
    time_ += delta;
    if (time_ >= lifeTime_ - engine::kTimeTolerance)
        ObjectManager::Get().PoolPush(this);
}

float PooledEffect::Fade() const {
    return 1.0f - static_cast<float>(time_) / static_cast<float>(lifeTime_);
}
