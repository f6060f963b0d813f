#pragma once

#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Texture.h"
#include "engine/core/Vector2.h"

namespace engine {

// One corner of a triangle: where it lands on the canvas, its colour and texture coordinate
// (normalised 0..1; ignored when no texture is given).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// Where drawing goes. Every coordinate is in logical canvas pixels (1050 x 600, y down);
// callers transform their points themselves. The SDL back end implements it on a renderer,
// tests may implement it to record calls.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // An axis-aligned part of a texture; `source` is in texture pixels.
    virtual void DrawTextureRect(const Texture& texture, const Rect2& source, const Rect2& target,
                                 Color modulate, bool flipH, bool flipV) = 0;
    virtual void DrawRect(const Rect2& rect, Color color, bool filled, float lineWidth) = 0;
    virtual void DrawLine(Vector2 from, Vector2 to, Color color, float width) = 0;
    virtual void DrawCircle(Vector2 center, float radius, Color color) = 0;
    // `position` is the top-left of the text box; `fontSize` in pixels.
    virtual void DrawText(std::string_view text, Vector2 position, int fontSize, Color color) = 0;
    virtual Vector2 MeasureText(std::string_view text, int fontSize) = 0;
    // Clipping nests; drawing outside the innermost rectangle is dropped.
    virtual void PushClip(const Rect2& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine
