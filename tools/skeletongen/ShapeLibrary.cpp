/*
 * Turns JSON shape descriptions into coloured triangles in a MeshBuilder. Add picks a handler by
 * the "shape" field; the handlers build closed outlines with the geometry helpers at the end and
 * pass them to the mesh, mostly through Painted, which lays a dark rim under the fill. Repeat and
 * Scatter call back into Add for their nested shapes under a pushed offset, so groups can nest.
 * The mesh is the only state carried from shape to shape, and its order is the drawing order: what
 * is added later covers what came before.
 */
#include "ShapeLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;
using engine::Vector2;

constexpr float kPi = std::numbers::pi_v<float>;
// About one corner every few pixels of rim, so curves stay smooth at any size.
constexpr float kRimStep = 7.0f;
// Segments along each side of a leaf; its outline has 2 * 6 = 12 corners, the two tips included.
constexpr int kLeafSteps = 6;
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f};
constexpr engine::Color kMouthColor{0.23f, 0.05f, 0.06f};
constexpr engine::Color kTongueColor{0.82f, 0.3f, 0.36f};

// Uses at(), so a value with fewer than two entries throws a JSON exception instead of reading
// past its end.
Vector2 Pair(const json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

Vector2 At(const json& shape) {
    return shape.contains("at") ? Pair(shape["at"]) : Vector2{};
}

// A missing key counts as 0 degrees; 90 gives about 1.571.
float Radians(const json& shape, const char* key) {
    return shape.value(key, 0.0f) * kPi / 180.0f;
}

// Alpha is kept, so a see-through fill gets an equally see-through outline.
engine::Color Darker(engine::Color color) {
    return {color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, color.a};
}

}  // namespace

void ShapeLibrary::Add(const json& shape, MeshBuilder& mesh) {
    const std::string kind = shape.at("shape").get<std::string>();
    // Checked before the kind, so a label is refused on any shape, nested ones included.
    if (shape.contains("label"))
        throw std::runtime_error("no text on pictures: draw the part with shapes instead of a label");
    if (kind == "ellipse") {
        Painted(shape, Ellipse(At(shape), Pair(shape.at("size")), Radians(shape, "rotation")), mesh);
    } else if (kind == "rect") {
        Painted(shape, Rect(At(shape), Pair(shape.at("size")), shape.value("radius", 0.0f),
                            Radians(shape, "rotation")),
                mesh);
    } else if (kind == "polygon") {
        const Outline points = Points(shape.at("points"));
        if (points.size() < 3)
            throw std::runtime_error("a polygon needs at least 3 points");
        Painted(shape, points, mesh);
    } else if (kind == "leaf") {
        Painted(shape, Leaf(Pair(shape.at("from")), Pair(shape.at("to")), shape.at("width")), mesh);
        if (shape.contains("vein")) {
            // Filled after the leaf so that it lies on top, and straight into the mesh, so the
            // midrib gets no outline of its own.
            const Outline vein = Stem({Pair(shape["from"]), Pair(shape["to"])}, 1.2f);
            mesh.Fill(vein, ShapePaint::Plain(ShapePaint::ParseColor(shape["vein"])));
        }
    } else if (kind == "stem") {
        Painted(shape, Stem(Points(shape.at("points")), shape.at("width")), mesh);
    } else if (kind == "petals") {
        Petals(shape, mesh);
    } else if (kind == "rays") {
        Rays(shape, mesh);
    } else if (kind == "eye") {
        Eye(shape, mesh);
    } else if (kind == "mouth") {
        Mouth(shape, mesh);
    } else if (kind == "repeat") {
        Repeat(shape, mesh);
    } else if (kind == "scatter") {
        Scatter(shape, mesh);
    } else if (kind == "shadow") {
        Soft(shape, kBlack, shape.value("alpha", 0.35f), mesh);
    } else if (kind == "highlight") {
        Soft(shape, kWhite, shape.value("alpha", 0.5f), mesh);
    } else {
        throw std::runtime_error("unknown shape '" + kind +
                                 "' (ellipse, rect, polygon, leaf, petals, stem, rays, eye, "
                                 "mouth, shadow, highlight, repeat or scatter)");
    }
}

void ShapeLibrary::Painted(const json& shape, const Outline& outline, MeshBuilder& mesh) {
    const ShapePaint paint = ShapePaint::Read(shape);
    // Only an explicit false turns the outline off. A string is read as its colour; any other
    // value, like a missing key, gives the darkened base colour.
    const json line = shape.value("outline", json(true));
    if (!line.is_boolean() || line.get<bool>()) {
        const engine::Color color =
            line.is_string() ? ShapePaint::ParseColor(line) : Darker(paint.Base());
        // The outline is the whole shape grown, not a ring, so it must come before the fill; the
        // other way round it would cover the shape.
        mesh.Outline(outline, color, kOutlineWidth);
    }
    mesh.Fill(outline, paint);
}

void ShapeLibrary::Soft(const json& shape, engine::Color core, float alpha, MeshBuilder& mesh) {
    const engine::Color tint =
        shape.contains("color") ? ShapePaint::ParseColor(shape["color"]) : core;
    // The radial paint runs from the given alpha at the centre to 0 at the rim, which is what
    // makes the edge fade. No outline is drawn, as a hard band would show around the fade.
    mesh.Fill(Ellipse(At(shape), Pair(shape.at("size")), 0.0f),
              ShapePaint::Radial(tint.WithAlpha(alpha), tint.WithAlpha(0.0f)));
}

// A white with an outline, a pupil that looks where "look" points, and a glint on the pupil.
void ShapeLibrary::Eye(const json& shape, MeshBuilder& mesh) {
    const Vector2 at = At(shape);
    const Vector2 size = Pair(shape.at("size"));
    const engine::Color white =
        shape.contains("white") ? ShapePaint::ParseColor(shape["white"]) : kWhite;
    const engine::Color pupil =
        shape.contains("pupil") ? ShapePaint::ParseColor(shape["pupil"]) : engine::Color{0.08f, 0.07f, 0.06f};
    const Outline ball = Ellipse(at, size, 0.0f);
    // The rim takes its colour from the pupil, not from the white, and is three quarters of the
    // usual width.
    mesh.Outline(ball, Darker(pupil), kOutlineWidth * 0.75f);
    mesh.Fill(ball, ShapePaint::Plain(white));
    const Vector2 look = shape.contains("look") ? Pair(shape["look"]) : Vector2{};
    const Vector2 pupilSize = size * 0.55f;
    // A look of 1 along one axis moves the pupil until it touches the rim: for size 20 the pupil
    // is 11 wide and shifts by (20 - 11) / 2 = 4.5, so its far edge is at 4.5 + 5.5 = 10. Values
    // beyond 1 would push it outside the white.
    const Vector2 pupilAt = at + look * (size - pupilSize) * 0.5f;
    mesh.Fill(Ellipse(pupilAt, pupilSize, 0.0f), ShapePaint::Plain(pupil));
    const Vector2 glintSize = pupilSize * 0.4f;
    // Subtracting moves the glint up and to the left, since y points down. It does so wherever the
    // pupil looks, as if the light stayed in place.
    mesh.Fill(Ellipse(pupilAt - pupilSize * 0.22f, glintSize, 0.0f), ShapePaint::Plain(kWhite));
}

void ShapeLibrary::Mouth(const json& shape, MeshBuilder& mesh) {
    const Vector2 at = At(shape);
    const Vector2 size = Pair(shape.at("size"));
    const engine::Color color =
        shape.contains("color") ? ShapePaint::ParseColor(shape["color"]) : kMouthColor;
    if (size.y < 4.0f) {
        Outline smile;
        const int steps = 6;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            // The sine is 0 at both ends and 1 in the middle, and y points down, so the middle
            // hangs lowest and the corners turn up. Size (20, 3) runs from x -10 to 10 and dips 3
            // at the centre.
            smile.push_back(at + Vector2{(t - 0.5f) * size.x, std::sin(t * kPi) * size.y});
        }
        mesh.Fill(Stem(smile, 1.6f), ShapePaint::Plain(color));
        return;
    }
    // Flat along the top, round below: the mouth hangs open.
    Outline open;
    // One step per kRimStep of width, but at least 8, so a small mouth stays round: width 70 gives
    // 10 steps, width 20 gives 8.
    const int steps = std::max(8, static_cast<int>(size.x / kRimStep));
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * static_cast<float>(i) / steps;
        // Half a turn from the right corner through the bottom to the left one; the closing edge
        // makes the flat top. So "at" is the middle of the top edge here, not the centre, and the
        // mouth reaches a full size.y below it.
        open.push_back(at + Vector2{std::cos(angle) * size.x * 0.5f, std::sin(angle) * size.y});
    }
    mesh.Outline(open, Darker(color), kOutlineWidth * 0.75f);
    mesh.Fill(open, ShapePaint::Plain(color));
    // The tongue spans 45% to 95% of the mouth's depth, so it stays above the lowest point: for
    // height 20 its centre is at 14 and it reaches from 9 to 19.
    mesh.Fill(Ellipse(at + Vector2{0.0f, size.y * 0.7f}, Vector2{size.x * 0.5f, size.y * 0.5f}, 0.0f),
              ShapePaint::Plain(kTongueColor));
}

void ShapeLibrary::Petals(const json& shape, MeshBuilder& mesh) {
    const Vector2 at = At(shape);
    const int count = shape.at("count").get<int>();
    const float inner = shape.at("inner").get<float>();
    const float length = shape.at("length").get<float>();
    const float width = shape.at("width").get<float>();
    const float start = Radians(shape, "angle");
    for (int i = 0; i < count; ++i) {
        // The product is a float before it is divided by count, so no integer division cuts the
        // angle; a count of 4 puts the petals 90 degrees apart. A count of 0 draws nothing.
        const Vector2 way = Vector2::FromAngle(start + 2.0f * kPi * i / count);
        // Each petal gets its outline and fill in turn, so where petals overlap, the later one's
        // rim shows over the earlier one.
        Painted(shape, Leaf(at + way * inner, at + way * (inner + length), width), mesh);
    }
}

void ShapeLibrary::Rays(const json& shape, MeshBuilder& mesh) {
    const Vector2 at = At(shape);
    const int count = shape.at("count").get<int>();
    const float inner = shape.at("inner").get<float>();
    const float outer = shape.at("outer").get<float>();
    const float half = shape.at("width").get<float>() * 0.5f;
    const float start = Radians(shape, "angle");
    for (int i = 0; i < count; ++i) {
        const Vector2 way = Vector2::FromAngle(start + 2.0f * kPi * i / count);
        const Vector2 side{-way.y, way.x};
        // A triangle with its base across the inner radius and its tip at the outer one. Pointing
        // along x with inner 10, outer 20 and width 4, it is (10, -2), (20, 0), (10, 2).
        Painted(shape, {at + way * inner - side * half, at + way * outer, at + way * inner + side * half},
                mesh);
    }
}

void ShapeLibrary::Repeat(const json& shape, MeshBuilder& mesh) {
    const Vector2 count = Pair(shape.at("count"));
    const Vector2 step = Pair(shape.at("step"));
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            // Offsets add to those already pushed, so a grid inside a grid lands where expected.
            // Step (10, 5) moves the copy in column 2, row 1 by (20, 5). The mesh applies the
            // offset after the paint has picked its colours, so a gradient looks the same in each
            // copy.
            mesh.PushOffset(Vector2{step.x * column, step.y * row});
            AddAll(shape.at("shapes"), mesh);
            // Each push needs its pop, or the shapes that follow would be moved too.
            mesh.PopOffset();
        }
    }
}

// Our own small generator, so the same seed strews the same way with any standard library.
void ShapeLibrary::Scatter(const json& shape, MeshBuilder& mesh) {
    const int count = shape.at("count").get<int>();
    const json& area = shape.at("area");
    const Vector2 corner{area.at(0).get<float>(), area.at(1).get<float>()};
    const Vector2 size{area.at(2).get<float>(), area.at(3).get<float>()};
    // Unsigned arithmetic wraps at 32 bits by definition, which this generator depends on; a
    // signed type would overflow. Without a seed, 1 is used.
    std::uint32_t state = shape.value("seed", 1u) * 2654435761u + 1u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, as many as a float holds exactly, so the result is at least 0
        // and stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        // x takes the first number and y the second. The order and number of calls decide where
        // copies land, so one more call to next() in the loop would move the existing art.
        const float x = next();
        // Area [10, 20, 100, 50] with the numbers 0.5 and 0.25 gives (60, 32.5). That is where the
        // shapes' own origin lands, so they may reach past the area's edge.
        mesh.PushOffset(corner + Vector2{x * size.x, next() * size.y});
        AddAll(shape.at("shapes"), mesh);
        mesh.PopOffset();
    }
}

// Closes the recursion from Add through Repeat or Scatter back to Add; list order is drawing
// order, and an empty list adds nothing.
void ShapeLibrary::AddAll(const json& shapes, MeshBuilder& mesh) {
    for (const json& each : shapes)
        Add(each, mesh);
}

ShapeLibrary::Outline ShapeLibrary::Ellipse(Vector2 at, Vector2 size, float rotation) {
    const Vector2 half = size * 0.5f;
    // An estimate of the circumference, exact for a circle. Size 40 by 40 gives about 125.7, so 17
    // sides; the clamp keeps tiny ellipses from turning angular and large ones from costing too
    // many triangles.
    const float rim = kPi * (half.x + half.y);
    const int sides = std::clamp(static_cast<int>(rim / kRimStep), 10, 32);
    Outline points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * i / sides;
        // Rotated about the ellipse's own centre before it is moved to "at"; the other order would
        // swing it around the origin.
        points.push_back(at + Vector2{std::cos(angle) * half.x, std::sin(angle) * half.y}.Rotated(rotation));
    }
    return points;
}

ShapeLibrary::Outline ShapeLibrary::Rect(Vector2 at, Vector2 size, float radius, float rotation) {
    const Vector2 half = size * 0.5f;
    // A radius beyond half the shorter side would make the corner arcs cross. A 60 by 20 rect
    // asked for 15 gets 10, and its short ends become half circles.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vector2 inner = half - Vector2{radius, radius};
    // Centres of the corner arcs, in the order the angle sweeps: corner n covers the quarter turn
    // from n * 90 degrees, so the two must stay in step.
    const Vector2 corners[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y},
                                {inner.x, -inner.y}};
    // A rounded corner gets at least 2 segments: radius 20 has an arc of about 31.4 and gets 4.
    // Radius 0 gives 0 steps, one point per corner, and the angle below then avoids dividing by
    // it.
    const int steps = radius > 0.0f ? std::max(2, static_cast<int>(radius * kPi * 0.5f / kRimStep)) : 0;
    Outline points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            const float angle = kPi * 0.5f * (corner + (steps ? static_cast<float>(i) / steps : 0.0f));
            points.push_back(at + (corners[corner] + Vector2::FromAngle(angle) * radius).Rotated(rotation));
            if (steps == 0)
                break;
        }
    }
    return points;
}

// Two arcs that meet in a point at both ends.
ShapeLibrary::Outline ShapeLibrary::Leaf(Vector2 from, Vector2 to, float width) {
    const Vector2 along = to - from;
    const Vector2 side = Vector2{-along.y, along.x}.Normalized() * (width * 0.5f);
    Outline points{from};
    for (int i = 1; i < kLeafSteps; ++i) {
        const float t = static_cast<float>(i) / kLeafSteps;
        // The sine is 0 at the tips and 1 halfway, so the full width is reached in the middle:
        // from (0, 0) to (60, 0) with width 20, step 3 gives (30, 10) here and (30, -10) on the
        // way back.
        points.push_back(from + along * t + side * std::sin(t * kPi));
    }
    points.push_back(to);
    // Walks back along the other side, leaving out both tips, which are already in the list;
    // repeating them would add zero-length edges.
    for (int i = kLeafSteps - 1; i >= 1; --i) {
        const float t = static_cast<float>(i) / kLeafSteps;
        points.push_back(from + along * t - side * std::sin(t * kPi));
    }
    return points;
}

// The band around a line through the points: one side out, the other back.
ShapeLibrary::Outline ShapeLibrary::Stem(const Outline& points, float width) {
    if (points.size() < 2)
        throw std::runtime_error("a stem needs at least 2 points");
    const float half = width * 0.5f;
    Outline left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An end point stands in for its missing neighbour, so the band is cut square to its first
        // and last segment. An inner point uses the line from the previous to the next point, so
        // both sides turn together at a bend: for (0, 0), (10, 0), (10, 10) and width 4, the
        // middle gives about (8.59, 1.41) and (11.41, -1.41).
        const Vector2 before = points[i == 0 ? 0 : i - 1];
        const Vector2 after = points[i + 1 < points.size() ? i + 1 : i];
        const Vector2 along = (after - before).Normalized();
        const Vector2 side{-along.y * half, along.x * half};
        left.push_back(points[i] + side);
        right.push_back(points[i] - side);
    }
    // The right side is added backwards so the outline runs around the band; in forward order its
    // edges would cross. Two points give 4 corners.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

// Doesn't check how many points there are: Add does so for polygons and Stem for stems.
ShapeLibrary::Outline ShapeLibrary::Points(const json& points) {
    Outline outline;
    for (const json& point : points)
        outline.push_back(Pair(point));
    return outline;
}
