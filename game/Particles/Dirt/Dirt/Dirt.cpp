/*
 * Draws seven clods in flight, each placed by its start velocity and the time since Init, so
 * restarting the base class's clock replays the whole puff.
 */
#include "game/Particles/Dirt/Dirt/Dirt.h"

#include <array>

namespace {

struct Clod {
    engine::Vector2 velocity;
    float radius;
};

// px/s and px: a fan of clods thrown up and out, the big ones slower.
constexpr std::array<Clod, 7> kClods{{
    {{-120.0f, -260.0f}, 6.0f},
    {{-70.0f, -330.0f}, 5.0f},
    {{-25.0f, -220.0f}, 8.0f},
    {{15.0f, -360.0f}, 4.0f},
    {{50.0f, -250.0f}, 7.0f},
    {{95.0f, -310.0f}, 5.0f},
    {{130.0f, -200.0f}, 6.0f},
}};
constexpr float kGravity = 900.0f;
constexpr engine::Color kSoilColor{0.42f, 0.28f, 0.14f};

}  // namespace

Dirt::Dirt(std::string name) : PooledEffect(std::move(name), kLifeTime) {}

void Dirt::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const auto t = static_cast<float>(GetTime());
    const engine::Color color = kSoilColor * GetDrawModulate() * engine::Color{}.WithAlpha(Fade());
    // The circle radius is given in canvas units, so the transform's scale has to be applied by
    // hand.
    const float scale = toCanvas.x.Length();
    for (const Clod& clod : kClods) {
        // After 0.3 s the clod thrown at (-70, -330) is at (-21, -58.5): 99 px of rise less 40.5
        // px of fall.
        const engine::Vector2 offset =
            clod.velocity * t + engine::Vector2{0.0f, 0.5f * kGravity * t * t};
        canvas.DrawCircle(toCanvas.Xform(offset), clod.radius * scale, color);
    }
}
