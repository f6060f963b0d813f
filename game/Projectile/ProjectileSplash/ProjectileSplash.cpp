/*
 * Draws a ring of drops whose distance from the centre grows with the effect's age while their
 * alpha follows Fade.
 */
#include "game/Projectile/ProjectileSplash/ProjectileSplash.h"

#include <numbers>

#include "engine/core/Canvas.h"

ProjectileSplash::ProjectileSplash(std::string name) : PooledEffect(std::move(name), kLifeTime) {}

void ProjectileSplash::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const auto t = static_cast<float>(GetTime());
    const engine::Color color = kColor * GetDrawModulate() * engine::Color{}.WithAlpha(Fade());
    const float scale = toCanvas.x.Length();
    for (int i = 0; i < kDrops; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDrops;
        // The six drops stand 60 degrees apart; each is 12 units out at 0.1 s and 36 at 0.3 s.
        const engine::Vector2 offset = engine::Vector2::FromAngle(angle) * (kDropSpeed * t);
        canvas.DrawCircle(toCanvas.Xform(offset), kDropRadius * scale, color);
    }
}
