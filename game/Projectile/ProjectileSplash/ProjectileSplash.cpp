#include "game/Projectile/ProjectileSplash/ProjectileSplash.h"

#include <numbers>

#include "engine/core/Canvas.h"
#include "engine/core/TimeTolerance.h"
#include "game/ObjectManager/ObjectManager.h"

ProjectileSplash::ProjectileSplash(std::string name) : engine::Node2D(std::move(name)) {
    SetZIndex(kZIndex);
}

void ProjectileSplash::Init() {
    time_ = 0.0;
}

void ProjectileSplash::Process(double delta) {
    time_ += delta;
    if (time_ >= kLifeTime - engine::kTimeTolerance)
        ObjectManager::Get().PoolPush(this);
}

void ProjectileSplash::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const auto t = static_cast<float>(time_);
    const float fade = 1.0f - t / static_cast<float>(kLifeTime);
    const engine::Color color = kColor * GetDrawModulate() * engine::Color{}.WithAlpha(fade);
    const float scale = toCanvas.x.Length();
    for (int i = 0; i < kDrops; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDrops;
        const engine::Vector2 offset = engine::Vector2::FromAngle(angle) * (kDropSpeed * t);
        canvas.DrawCircle(toCanvas.Xform(offset), kDropRadius * scale, color);
    }
}
