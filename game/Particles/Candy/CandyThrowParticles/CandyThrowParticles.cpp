/*
 * Draws six sweets as circles whose places follow from the elapsed time alone, so no state is kept
 * per sweet. Process advances the clock and ends the node, and Draw turns the same clock into
 * position and fade.
 */
#include "game/Particles/Candy/CandyThrowParticles/CandyThrowParticles.h"

#include <array>

#include "engine/core/SceneTree.h"
#include "engine/core/TimeTolerance.h"
#include "game/Particles/PooledEffect/PooledEffect.h"

namespace {

struct Sweet {
    engine::Vector2 velocity;
    engine::Color color;
};

// px/s: a spray of sweets in bright colours, falling back under gravity.
constexpr std::array<Sweet, 6> kSweets{{
    {{-90.0f, -300.0f}, {0.95f, 0.35f, 0.6f}},
    {{-40.0f, -380.0f}, {0.4f, 0.8f, 0.95f}},
    {{0.0f, -340.0f}, {1.0f, 0.9f, 0.3f}},
    {{40.0f, -400.0f}, {0.55f, 0.9f, 0.45f}},
    {{85.0f, -310.0f}, {0.75f, 0.45f, 0.95f}},
    {{120.0f, -260.0f}, {1.0f, 0.55f, 0.25f}},
}};
constexpr float kGravity = 800.0f;
constexpr float kSweetRadius = 5.0f;

}  // namespace

CandyThrowParticles::CandyThrowParticles(std::string name) : engine::Node2D(std::move(name)) {
    SetZIndex(PooledEffect::kZIndex);
}

void CandyThrowParticles::Ready() {
    GetTree()->sceneChanging.Connect(this, [this] { QueueFree(); });
}

void CandyThrowParticles::Process(double delta) {
    time_ += delta;
    // Summed frame times can land just short of kLifeTime; the tolerance saves an extra frame that
    // would be almost invisible.
    if (time_ >= kLifeTime - engine::kTimeTolerance)
        QueueFree();
}

void CandyThrowParticles::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const auto t = static_cast<float>(time_);
    const float fade = 1.0f - t / static_cast<float>(kLifeTime);
    const engine::Color modulate = GetDrawModulate() * engine::Color{}.WithAlpha(fade);
    const float scale = toCanvas.x.Length();
    for (const Sweet& sweet : kSweets) {
        // y grows downwards, so a negative speed rises: at -300 px/s the sweet peaks after 0.375
        // s, 56.25 px up, and then falls.
        const engine::Vector2 at =
            sweet.velocity * t + engine::Vector2{0.0f, 0.5f * kGravity * t * t};
        canvas.DrawCircle(toCanvas.Xform(at), kSweetRadius * scale, sweet.color * modulate);
    }
}
