/*
 * Stands in for a real canvas and stores the triangle, line and text calls in the order they
 * arrive within each kind. The remaining draw and clip calls do nothing, so a test cannot see
 * them.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Canvas.h"

// Keeps what a skeleton draws so tests can count and inspect it.
class RecordingCanvas : public engine::Canvas {
public:
    struct Triangles {
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };
    struct Line {
        engine::Vector2 from;
        engine::Vector2 to;
        engine::Color color;
        float width;
    };

    void DrawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override {
        // The spans only view the caller's memory, so their contents are copied. The texture is
        // kept as a plain pointer and must outlive any use of it.
        triangles.push_back(
            {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    void DrawTextureRect(const engine::Texture&, const engine::Rect2&, const engine::Rect2&,
                         engine::Color, bool, bool) override {}
    void DrawRect(const engine::Rect2&, engine::Color, bool, float) override {}
    void DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color,
                  float width) override {
        lines.push_back({from, to, color, width});
    }
    void DrawCircle(engine::Vector2, float, engine::Color) override {}
    void DrawText(std::string_view text, engine::Vector2, int, engine::Color) override {
        texts.emplace_back(text);
    }
    engine::Vector2 MeasureText(std::string_view text, int fontSize) override {
        // A fixed size without a font: half the font size per byte, so 4 bytes at size 10 measure
        // 20 by 10.
        return {static_cast<float>(text.size()) * fontSize * 0.5f, static_cast<float>(fontSize)};
    }
    void PushClip(const engine::Rect2&) override {}
    void PopClip() override {}

    // Sums over all calls, three indices to a triangle: one call with 6 indices counts 2.
    std::size_t TriangleCount() const {
        std::size_t count = 0;
        for (const Triangles& call : triangles)
            count += call.indices.size() / 3;
        return count;
    }

    std::vector<Triangles> triangles;
    std::vector<Line> lines;
    std::vector<std::string> texts;
};
