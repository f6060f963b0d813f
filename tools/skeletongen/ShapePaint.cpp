/*
 * Builds a paint from a shape's JSON colour keys and answers what colour a point gets. For a
 * linear gradient, Span has to measure the outline before At is asked, because At places a point
 * between the low and high extents that Span stored.
 */
#include "ShapePaint.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

ShapePaint ShapePaint::Read(const nlohmann::json& shape) {
    ShapePaint paint = Plain(ParseColor(shape.at("color")));
    if (shape.contains("gradient"))
        paint.to_ = ParseColor(shape["gradient"]);
    if (shape.contains("rim"))
        paint.rim_ = ParseColor(shape["rim"]);
    if (paint.to_ && paint.rim_)
        throw std::runtime_error("a shape takes \"gradient\" (linear) or \"rim\" (radial), not both");
    // Degrees become radians, so the default of 90 gives pi/2.
    const float angle = shape.value("angle", 90.0f) * std::numbers::pi_v<float> / 180.0f;
    paint.direction_ = engine::Vector2::FromAngle(angle);
    return paint;
}

ShapePaint ShapePaint::Plain(engine::Color color) {
    ShapePaint paint;
    paint.color_ = color;
    return paint;
}

ShapePaint ShapePaint::Radial(engine::Color centre, engine::Color rim) {
    ShapePaint paint = Plain(centre);
    paint.rim_ = rim;
    return paint;
}

engine::Color ShapePaint::ParseColor(const nlohmann::json& value) {
    std::optional<engine::Color> color;
    if (value.is_string())
        color = engine::Color::FromHex(value.get<std::string>());
    if (!color)
        throw std::runtime_error("colour " + value.dump() + " is not \"#rrggbb[aa]\"");
    return *color;
}

void ShapePaint::Span(std::span<const engine::Vector2> outline) {
    // The extremes start inverted so the first point sets both; an empty outline leaves high_
    // below low_.
    low_ = std::numeric_limits<float>::max();
    high_ = std::numeric_limits<float>::lowest();
    for (engine::Vector2 point : outline) {
        low_ = std::min(low_, point.Dot(direction_));
        high_ = std::max(high_, point.Dot(direction_));
    }
}

engine::Color ShapePaint::At(engine::Vector2 point) const {
    // A flat or empty extent would divide by zero below. With extents 10 and 30, a point
    // projecting to 15 gets share 0.25.
    if (!to_ || high_ <= low_)
        return color_;
    return color_.Lerp(*to_, (point.Dot(direction_) - low_) / (high_ - low_));
}
