#include "game/Character/Tombstone/Tombstone.h"

namespace {

constexpr engine::Color kStoneColor{0.55f, 0.56f, 0.6f};
constexpr engine::Color kCarveColor{0.3f, 0.31f, 0.35f};
constexpr engine::Color kMoundColor{0.36f, 0.25f, 0.14f};
constexpr float kCarveWidth = 3.0f;

}  // namespace

void Tombstone::Destroy() {
    QueueFree();
}

void Tombstone::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    // Drawn upward from the ground point: a mound, the slab with a round top, a carved cross.
    const engine::Color modulate = GetDrawModulate();
    const float halfWidth = kSize.x * 0.5f;
    const float scale = toCanvas.x.Length();
    canvas.DrawRect(toCanvas.XformRect({-halfWidth - 6.0f, -8.0f, kSize.x + 12.0f, 10.0f}),
                    kMoundColor * modulate, true, 0.0f);
    const float slabTop = -kSize.y + halfWidth;
    canvas.DrawRect(toCanvas.XformRect({-halfWidth, slabTop, kSize.x, kSize.y - halfWidth - 4.0f}),
                    kStoneColor * modulate, true, 0.0f);
    canvas.DrawCircle(toCanvas.Xform({0.0f, slabTop}), halfWidth * scale, kStoneColor * modulate);
    const float crossTop = -kSize.y + 10.0f;
    canvas.DrawLine(toCanvas.Xform({0.0f, crossTop}), toCanvas.Xform({0.0f, crossTop + 30.0f}),
                    kCarveColor * modulate, kCarveWidth * scale);
    canvas.DrawLine(toCanvas.Xform({-10.0f, crossTop + 9.0f}),
                    toCanvas.Xform({10.0f, crossTop + 9.0f}), kCarveColor * modulate,
                    kCarveWidth * scale);
}
