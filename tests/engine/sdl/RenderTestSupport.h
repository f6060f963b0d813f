#pragma once

#include <cstdlib>
#include <memory>
#include <ostream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Node2D.h"
#include "engine/sdl/SdlTexture.h"

// SDL_Color lives in the global namespace, so gtest finds these there.
inline bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

inline std::ostream& operator<<(std::ostream& out, SDL_Color c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}

namespace engine {

inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kWhite{255, 255, 255, 255};

inline ::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance) {
    auto close = [tolerance](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

// A square texture in four solid quadrants: red top left, green top right, blue bottom left,
// white bottom right. Any flip or turn shows as quadrants in other places.
inline std::shared_ptr<SdlTexture> MakeQuadrantTexture(int size) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    const int half = size / 2;
    auto fill = [&](int x, int y, SDL_Color c) {
        SDL_Rect rect{x, y, half, half};
        SDL_FillRect(surface.get(), &rect, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    };
    fill(0, 0, kRed);
    fill(half, 0, kGreen);
    fill(0, half, kBlue);
    fill(half, half, kWhite);
    return std::make_shared<SdlTexture>("test/quadrants", std::move(surface));
}

// A solid axis-aligned rectangle, drawn from the node's position.
class ColorBox : public Node2D {
public:
    ColorBox(Vector2 size, Color color) : size_(size), color_(color) {}
    void Draw(Canvas& canvas, const Transform2D& toCanvas) override {
        canvas.DrawRect({toCanvas.origin, size_}, color_, true, 0.0f);
    }

private:
    Vector2 size_;
    Color color_;
};

}  // namespace engine
