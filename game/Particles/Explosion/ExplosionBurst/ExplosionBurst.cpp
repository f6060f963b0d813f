/*
 * Draws a blast from a Look: two concentric discs that swell and a ring of sparks, all driven by
 * the base class's Fade().
 */
#include "game/Particles/Explosion/ExplosionBurst/ExplosionBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kSparks = 12;
constexpr float kSparkRadius = 6.0f;
// The flash reaches its full size in this share of the lifetime.
constexpr float kSwell = 0.3f;

}  // namespace

ExplosionBurst::ExplosionBurst(std::string name, const Look& look)
    : PooledEffect(std::move(name), look.lifeTime), look_(look) {}

void ExplosionBurst::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const float fade = Fade();
    // 1 - fade is the share of the lifetime gone: at 0.15 the flash has half its size, and from
    // 0.3 on the min holds it at full size.
    const float grown = std::min(1.0f, (1.0f - fade) / kSwell);
    const float scale = toCanvas.x.Length();
    const engine::Color modulate = GetDrawModulate() * engine::Color{}.WithAlpha(fade);
    const engine::Vector2 centre{0.0f, -0.3f * look_.radius};
    canvas.DrawCircle(toCanvas.Xform(centre), look_.radius * grown * scale, look_.rim * modulate);
    canvas.DrawCircle(toCanvas.Xform(centre), 0.6f * look_.radius * grown * scale,
                      look_.core * modulate);
    // The sparks keep moving after the flash stops growing and end 1.3 radii out, 143 px for a
    // radius of 110.
    const float reach = look_.radius * (1.0f - fade) * 1.3f;
    for (int i = 0; i < kSparks; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSparks;
        const engine::Vector2 at = centre + engine::Vector2{std::cos(angle), std::sin(angle)} * reach;
        canvas.DrawCircle(toCanvas.Xform(at), kSparkRadius * scale, look_.core * modulate);
    }
}
