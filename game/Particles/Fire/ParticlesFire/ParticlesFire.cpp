/*
 * Draws six tongues of flame as circles that climb, sway and shrink, computed afresh from the
 * pooled effect's clock. Later entries of the table are painted over earlier ones.
 */
#include "game/Particles/Fire/ParticlesFire/ParticlesFire.h"

#include <array>
#include <cmath>

namespace {

struct Flame {
    float x;
    float rise;
    float radius;
    engine::Color color;
};

// px, px/s, px: tongues that climb and shrink, the hot ones in the middle.
constexpr std::array<Flame, 6> kFlames{{
    {-18.0f, 70.0f, 16.0f, {0.85f, 0.2f, 0.05f}},
    {18.0f, 80.0f, 16.0f, {0.85f, 0.2f, 0.05f}},
    {-8.0f, 110.0f, 18.0f, {1.0f, 0.5f, 0.1f}},
    {8.0f, 120.0f, 18.0f, {1.0f, 0.5f, 0.1f}},
    {0.0f, 150.0f, 14.0f, {1.0f, 0.85f, 0.3f}},
    {0.0f, 60.0f, 22.0f, {1.0f, 0.6f, 0.15f}},
}};
constexpr float kFlicker = 14.0f;

}  // namespace

ParticlesFire::ParticlesFire(std::string name) : PooledEffect(std::move(name), kLifeTime) {}

void ParticlesFire::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const auto t = static_cast<float>(GetTime());
    const float fade = Fade();
    const float scale = toCanvas.x.Length();
    const engine::Color modulate = GetDrawModulate() * engine::Color{}.WithAlpha(fade);
    for (const Flame& flame : kFlames) {
        // The start x doubles as the phase, so tongues with different x sway out of step, by at
        // most 4 px.
        const float sway = 4.0f * std::sin(kFlicker * t + flame.x);
        // Lifting by the radius rests the circle's lower edge on the origin at the start.
        const engine::Vector2 at{flame.x + sway, -flame.radius - flame.rise * t};
        // The radius shrinks only to half, 16 to 8 px, while the alpha goes to 0.
        canvas.DrawCircle(toCanvas.Xform(at), flame.radius * (0.5f + 0.5f * fade) * scale,
                          flame.color * modulate);
    }
}
