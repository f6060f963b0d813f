#pragma once

#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShapePaint.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

// Collects the triangles of one attachment, shape after shape, as a "mesh" of the skeleton
// format: later shapes draw over earlier ones.
class MeshBuilder {
public:
    // Fills a closed outline. A radial paint fans out from the outline's centre, so it needs a
    // shape every point of which the centre sees (ellipses, rounded rectangles, leaves).
    void Fill(std::span<const engine::Vector2> outline, ShapePaint paint);
    // A band `width` wide just outside a closed outline, for the shape filled after it.
    void Outline(std::span<const engine::Vector2> outline, engine::Color color, float width);

    // Every point added from now on is moved by `by` (on top of earlier moves) until the
    // matching PopOffset.
    void PushOffset(engine::Vector2 by);
    void PopOffset();

    bool Empty() const { return triangles_.empty(); }
    nlohmann::ordered_json ToJson() const;

private:
    int Add(engine::Vector2 point, engine::Color color);

    std::vector<engine::Vector2> vertices_;
    std::vector<engine::Color> colors_;
    std::vector<int> triangles_;
    std::vector<engine::Vector2> offsets_;
    engine::Vector2 offset_;
};
