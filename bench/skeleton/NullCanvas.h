#pragma once

#include "engine/core/Canvas.h"

// Takes every drawing call and does nothing, so a benchmark measures only the caller.
class NullCanvas : public engine::Canvas {
public:
    void DrawTriangles(const engine::Texture*, std::span<const engine::Vertex> vertices,
                       std::span<const int>) override {
        vertexCount += vertices.size();
    }
    void DrawTextureRect(const engine::Texture&, const engine::Rect2&, const engine::Rect2&,
                         engine::Color, bool, bool) override {}
    void DrawRect(const engine::Rect2&, engine::Color, bool, float) override {}
    void DrawLine(engine::Vector2, engine::Vector2, engine::Color, float) override {}
    void DrawCircle(engine::Vector2, float, engine::Color) override {}
    void DrawText(std::string_view, engine::Vector2, int, engine::Color) override {}
    engine::Vector2 MeasureText(std::string_view, int) override { return {}; }
    void PushClip(const engine::Rect2&) override {}
    void PopClip() override {}

    // Kept so the optimiser cannot drop the drawing.
    std::size_t vertexCount = 0;
};
