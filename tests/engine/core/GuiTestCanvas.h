/*
 * Turns each draw or clip call into one entry of a list, in call order, without rendering
 * anything. A test can read the list directly or pick one kind of call from it. Details that an
 * entry has no field for, such as vertices, line widths and the vertical flip, are dropped.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Canvas.h"

namespace engine::guitest {

// Records what the controls draw. Text measures half the font size per character, so text
// placement is predictable.
class GuiTestCanvas : public Canvas {
public:
    enum class Kind { Triangles, TextureRect, Rect, Line, Circle, Text, PushClip, PopClip };

    // One shape for all kinds, with unused fields left empty. The methods below fill it by
    // position, so a change in field order has to be made in their braces too.
    struct Call {
        Kind kind;
        Rect2 rect;  // target, rect or clip; text: position and measured size
        Color color;
        // Not owned: points at the caller's texture and is good only while that texture lives.
        const Texture* texture = nullptr;
        Rect2 source;
        bool flipH = false;
        bool filled = false;
        std::string text;
    };

    std::vector<Call> calls;

    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }

    void DrawTriangles(const Texture* texture, std::span<const Vertex> /*vertices*/,
                       std::span<const int> /*indices*/) override {
        calls.push_back({Kind::Triangles, {}, {}, texture, {}, false, false, {}});
    }
    void DrawTextureRect(const Texture& texture, const Rect2& source, const Rect2& target,
                         Color modulate, bool flipH, bool /*flipV*/) override {
        calls.push_back({Kind::TextureRect, target, modulate, &texture, source, flipH, false, {}});
    }
    void DrawRect(const Rect2& rect, Color color, bool filled, float /*lineWidth*/) override {
        calls.push_back({Kind::Rect, rect, color, nullptr, {}, false, filled, {}});
    }
    void DrawLine(Vector2 from, Vector2 to, Color color, float /*width*/) override {
        // The size is the offset to the end point and may be negative: a line from (10, 10) to (4,
        // 10) is kept as position (10, 10), size (-6, 0).
        calls.push_back({Kind::Line, {from, to - from}, color, nullptr, {}, false, false, {}});
    }
    void DrawCircle(Vector2 center, float radius, Color color) override {
        // Not a bounding box: radius 5 around (20, 20) is kept as position (20, 20), size (5, 5).
        calls.push_back(
            {Kind::Circle, {center, {radius, radius}}, color, nullptr, {}, false, false, {}});
    }
    void DrawText(std::string_view text, Vector2 position, int fontSize, Color color) override {
        calls.push_back({Kind::Text,
                         {position, MeasureText(text, fontSize)},
                         color,
                         nullptr,
                         {},
                         false,
                         false,
                         std::string(text)});
    }
    // The width uses text.size(), which counts bytes: "Start" at font size 20 is 5 * 20 * 0.5 = 50
    // wide and 20 high, while a two-byte UTF-8 letter counts twice.
    Vector2 MeasureText(std::string_view text, int fontSize) override {
        return {static_cast<float>(text.size()) * fontSize * 0.5f, static_cast<float>(fontSize)};
    }
    void PushClip(const Rect2& rect) override {
        calls.push_back({Kind::PushClip, rect, {}, nullptr, {}, false, false, {}});
    }
    void PopClip() override {
        calls.push_back({Kind::PopClip, {}, {}, nullptr, {}, false, false, {}});
    }
};

}  // namespace engine::guitest
