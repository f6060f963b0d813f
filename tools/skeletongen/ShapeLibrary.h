#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "MeshBuilder.h"
#include "engine/core/Vector2.h"

// The shapes a part is drawn from, each a small JSON object (lengths in px, angles in degrees,
// y down). Every shape takes "color" and may take a gradient (see ShapePaint) and "outline":
// false for none or a colour for its own; otherwise it gets a dark outline of its colour,
// kOutlineWidth wide, except the shapes that are soft by nature (shadow, highlight).
//
//   ellipse   "size" [w, h], "at"? [x, y] (centre), "rotation"?
//   rect      "size", "at"?, "radius"? (rounded corners), "rotation"?
//   polygon   "points" [[x, y], ...], any simple outline
//   leaf      "from" [x, y], "to" [x, y], "width"; "vein"? colour of a midrib
//   petals    "at"?, "count", "inner" (radius where they start), "length", "width", "angle"?
//   stem      "points" (a line through them), "width"
//   rays      "at"?, "count", "inner", "outer", "width" (at the base), "angle"?
//   eye       "at"?, "size"; "look"? [dx, dy] in -1..1, "white"?, "pupil"? colours
//   mouth     "at"?, "size" [w, h]: open, dark, with a tongue; h below 4 draws a closed smile
//   shadow    "at"?, "size": a soft dark ellipse fading out, "alpha"? 0.35
//   highlight "at"?, "size": a soft light ellipse, "alpha"? 0.5
//   repeat    "shapes" [...], "count" [columns, rows], "step" [dx, dy]: the shapes in a grid
//   scatter   "shapes" [...], "count", "area" [x, y, w, h], "seed"?: the shapes strewn over
//             the area, at the same places every build
class ShapeLibrary {
public:
    static constexpr float kOutlineWidth = 2.0f;

    // Throws std::runtime_error when the shape is unknown or a field is missing or wrong.
    static void Add(const nlohmann::json& shape, MeshBuilder& mesh);

private:
    using Outline = std::vector<engine::Vector2>;

    static void Painted(const nlohmann::json& shape, const Outline& outline, MeshBuilder& mesh);
    static void Soft(const nlohmann::json& shape, engine::Color core, float alpha,
                     MeshBuilder& mesh);
    static void Eye(const nlohmann::json& shape, MeshBuilder& mesh);
    static void Mouth(const nlohmann::json& shape, MeshBuilder& mesh);
    static void Petals(const nlohmann::json& shape, MeshBuilder& mesh);
    static void Rays(const nlohmann::json& shape, MeshBuilder& mesh);
    static void Repeat(const nlohmann::json& shape, MeshBuilder& mesh);
    static void Scatter(const nlohmann::json& shape, MeshBuilder& mesh);
    static void AddAll(const nlohmann::json& shapes, MeshBuilder& mesh);

    static Outline Ellipse(engine::Vector2 at, engine::Vector2 size, float rotation);
    static Outline Rect(engine::Vector2 at, engine::Vector2 size, float radius, float rotation);
    static Outline Leaf(engine::Vector2 from, engine::Vector2 to, float width);
    static Outline Stem(const Outline& points, float width);
    static Outline Points(const nlohmann::json& points);
};
