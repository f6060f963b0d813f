/*
 * Turns the sprite into four corners in local pixels, maps each through the transform and hands
 * the canvas two triangles; the region sets both the quad's size and its texture coordinates.
 */
#include "engine/core/Sprite2D.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Both triangles share the diagonal from top left (0) to bottom right (2), so the order must match
// the quad's.
constexpr std::array<int, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

}  // namespace

void Sprite2D::Draw(Canvas& canvas, const Transform2D& toCanvas) {
    if (!texture_)
        return;
    const Vector2 textureSize = texture_->Size().ToVector2();
    // Both sizes are divisors below.
    if (textureSize.x <= 0.0f || textureSize.y <= 0.0f)
        return;
    const Rect2 source = region_.value_or(Rect2{{}, textureSize});

    Vector2 topLeft = offset_;
    if (centered_)
        topLeft -= source.size * 0.5f;
    const Vector2 bottomRight = topLeft + source.size;

    // In a 64-pixel-wide texture, a region from x 32 to 48 gives 0.5 to 0.75.
    Vector2 uvMin{source.position.x / textureSize.x, source.position.y / textureSize.y};
    Vector2 uvMax{source.End().x / textureSize.x, source.End().y / textureSize.y};
    // Mirrors the picture only; the corners stay put.
    if (flipH_)
        std::swap(uvMin.x, uvMax.x);
    if (flipV_)
        std::swap(uvMin.y, uvMax.y);

    const Color color = GetDrawModulate();
    const std::array<Vertex, 4> quad = {
        Vertex{toCanvas.Xform(topLeft), color, uvMin},
        Vertex{toCanvas.Xform({bottomRight.x, topLeft.y}), color, {uvMax.x, uvMin.y}},
        Vertex{toCanvas.Xform(bottomRight), color, uvMax},
        Vertex{toCanvas.Xform({topLeft.x, bottomRight.y}), color, {uvMin.x, uvMax.y}},
    };
    canvas.DrawTriangles(texture_.get(), quad, kQuadIndices);
}

}  // namespace engine
