/*
 * A colour value with the arithmetic for tinting and blending, and conversion to and from bytes.
 * Channels are stored as given and may leave the 0 to 1 range; only the conversion to bytes clamps
 * them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA in [0, 1]; multiplied together for modulation.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color Lerp(const Color& to, float t) const {
        // t is not clamped: going from 0.25 to 0.5 with t = 2 gives 0.75.
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    std::uint8_t R8() const { return ToByte(r); }
    std::uint8_t G8() const { return ToByte(g); }
    std::uint8_t B8() const { return ToByte(b); }
    std::uint8_t A8() const { return ToByte(a); }

    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the leading '#' is optional); nullopt when malformed.
    static std::optional<Color> FromHex(std::string_view hex);

private:
    static std::uint8_t ToByte(float v) {
        float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
    }
};

}  // namespace engine
