#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Triangulator.h"

namespace {

// A sharp corner's outline would reach far past it; this keeps it within a few widths.
constexpr float kMiterLimit = 2.5f;

std::string Hex(engine::Color color) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.R8(), color.G8(), color.B8(),
                  color.A8());
    return text;
}

// Two decimals are plenty for the art and keep the files small.
double Tidy(float value) {
    return std::round(value * 100.0) / 100.0 + 0.0;
}

engine::Vector2 Normal(engine::Vector2 from, engine::Vector2 to, float turn) {
    const engine::Vector2 along = (to - from).Normalized();
    return engine::Vector2{-along.y, along.x} * turn;
}

}  // namespace

void MeshBuilder::Fill(std::span<const engine::Vector2> outline, ShapePaint paint) {
    paint.Span(outline);
    const int first = static_cast<int>(vertices_.size());
    for (engine::Vector2 point : outline)
        Add(point, paint.IsRadial() ? paint.Rim() : paint.At(point));
    const int count = static_cast<int>(outline.size());
    if (paint.IsRadial()) {
        engine::Vector2 centre;
        for (engine::Vector2 point : outline)
            centre += point;
        const int middle = Add(centre / static_cast<float>(count), paint.Base());
        for (int i = 0; i < count; ++i)
            triangles_.insert(triangles_.end(), {middle, first + i, first + (i + 1) % count});
        return;
    }
    for (int index : Triangulator::Triangles(outline))
        triangles_.push_back(first + index);
}

// The outline is the shape grown by `width` on every side, filled in its colour: drawn before
// the shape it shows as a band around it, in a few large triangles that the renderer fills
// faster than a band of thin ones.
void MeshBuilder::Outline(std::span<const engine::Vector2> outline, engine::Color color,
                          float width) {
    const std::size_t count = outline.size();
    const float area = Triangulator::Area(outline);
    if (count < 3 || area == 0.0f)
        return;
    // Outward is to the left of travel for clockwise corners on a y-down canvas.
    const float turn = area > 0.0f ? -1.0f : 1.0f;
    std::vector<engine::Vector2> grown;
    grown.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector2 previous = outline[(i + count - 1) % count];
        const engine::Vector2 point = outline[i];
        const engine::Vector2 next = outline[(i + 1) % count];
        const engine::Vector2 in = Normal(previous, point, turn);
        const engine::Vector2 out = Normal(point, next, turn);
        engine::Vector2 miter = (in + out).Normalized();
        if (miter == engine::Vector2{})
            miter = out;
        const float reach = width / std::max(miter.Dot(out), 1.0f / kMiterLimit);
        grown.push_back(point + miter * reach);
    }
    Fill(grown, ShapePaint::Plain(color));
}

nlohmann::ordered_json MeshBuilder::ToJson() const {
    nlohmann::ordered_json vertices = nlohmann::ordered_json::array();
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        vertices.push_back({Tidy(vertices_[i].x), Tidy(vertices_[i].y)});
        colors.push_back(Hex(colors_[i]));
    }
    return {{"type", "mesh"}, {"vertices", vertices}, {"colors", colors}, {"triangles", triangles_}};
}

void MeshBuilder::PushOffset(engine::Vector2 by) {
    offsets_.push_back(offset_);
    offset_ += by;
}

void MeshBuilder::PopOffset() {
    offset_ = offsets_.back();
    offsets_.pop_back();
}

int MeshBuilder::Add(engine::Vector2 point, engine::Color color) {
    vertices_.push_back(point + offset_);
    colors_.push_back(color);
    return static_cast<int>(vertices_.size()) - 1;
}
