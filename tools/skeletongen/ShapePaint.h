#pragma once

#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

// How a shape is coloured: one colour, a linear one from "color" to "gradient" along "angle"
// (degrees, 90 = top to bottom), or a radial one from "color" at the centre to "rim".
class ShapePaint {
public:
    // Throws std::runtime_error when a colour is not "#rrggbb" or "#rrggbbaa".
    static ShapePaint Read(const nlohmann::json& shape);
    static ShapePaint Plain(engine::Color color);
    static ShapePaint Radial(engine::Color centre, engine::Color rim);
    static engine::Color ParseColor(const nlohmann::json& value);

    engine::Color Base() const { return color_; }
    bool IsRadial() const { return rim_.has_value(); }
    engine::Color Rim() const { return rim_.value_or(color_); }
    // Picks the share of the gradient for every point of `outline` from its extent.
    void Span(std::span<const engine::Vector2> outline);
    // The colour at a point of the outline measured by Span.
    engine::Color At(engine::Vector2 point) const;

private:
    engine::Color color_;
    std::optional<engine::Color> to_;
    std::optional<engine::Color> rim_;
    engine::Vector2 direction_{0.0f, 1.0f};
    float low_ = 0.0f;
    float high_ = 1.0f;
};
