/*
 * Compares SoftwareGeometry with SDL's own geometry drawing, pixel by pixel. Random lists of
 * triangles and rectangles are drawn over the same noise by both, and the first round that differs
 * ends the loop and is reported. The random sequence starts from a fixed seed, so a failing round
 * comes back on a rerun of the same build. A second test hands over malformed lists and expects a
 * probed pixel to stay untouched.
 */
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlDeleter.h"
#include "engine/sdl/SoftwareGeometry.h"

namespace engine {
namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 40;

// A small picture with its own software renderer, blending as the canvas sets it up.
struct Target {
    Target() : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)) {
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    }
    // Indexing as y * kWidth + x relies on rows without padding, which holds for 4-byte pixels: 48
    // * 4 = 192 bytes a row.
    std::uint32_t* Pixels() { return static_cast<std::uint32_t*>(surface->pixels); }

    // Must stay declared before renderer: members are destroyed in reverse order, and the renderer
    // draws into this surface.
    SurfacePtr surface;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer;
};

// Empty indices mean that the vertices are taken in threes; no clip means the whole picture.
struct GeometryList {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::optional<SDL_Rect> clip;
};

class RandomLists {
public:
    explicit RandomLists(unsigned seed) : random_(seed) {}

    GeometryList Next() {
        GeometryList list;
        const int shape = Int(0, 3);
        if (shape == 0)
            AddRectangle(list, true);
        else if (shape == 1)
            AddRectangle(list, false);
        else
            AddTriangles(list, Int(1, 4));
        if (Int(0, 3) == 0)
            list.clip = SDL_Rect{Int(-5, 30), Int(-5, 30), Int(0, 40), Int(0, 40)};
        return list;
    }

    // Shares its generator with Next, so adding or removing a random draw in either shifts the
    // lists and backgrounds that follow.
    std::uint32_t Pixel() { return static_cast<std::uint32_t>(random_()); }

private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // Whole, half and arbitrary coordinates, some beyond the picture.
    float Coordinate(int extent) {
        const float whole = static_cast<float>(Int(-8, extent + 8));
        switch (Int(0, 2)) {
        case 0:
            return whole;
        case 1:
            return whole + 0.5f;
        default:
            return whole + std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
        }
    }
    SDL_Color Color() {
        // About a quarter of the colours are opaque and a quarter fully transparent; the rest get
        // an alpha from 1 to 254.
        const int alphaKind = Int(0, 3);
        const Uint8 alpha = alphaKind == 0 ? 255 : alphaKind == 1 ? 0 : static_cast<Uint8>(Int(1, 254));
        return {static_cast<Uint8>(Int(0, 255)), static_cast<Uint8>(Int(0, 255)),
                static_cast<Uint8>(Int(0, 255)), alpha};
    }
    SDL_Vertex Corner(SDL_Color color) {
        return {{Coordinate(kWidth), Coordinate(kHeight)}, color, {0.0f, 0.0f}};
    }

    // Corner orders that make a rectangle and some that only nearly do.
    void AddRectangle(GeometryList& list, bool indexed) {
        const float x0 = Coordinate(kWidth), y0 = Coordinate(kHeight);
        // One rectangle in five is forced to zero width. The second corner may also lie left of or
        // above the first, which mirrors the shape.
        const float x1 = Int(0, 4) == 0 ? x0 : Coordinate(kWidth);
        const float y1 = Coordinate(kHeight);
        const SDL_Color color = Color();
        const SDL_Color other = Int(0, 4) == 0 ? Color() : color;
        // One time in five the third corner gets a newly drawn colour, and one time in six the
        // fourth sits a pixel lower, so the shape is no longer a solid upright rectangle.
        const SDL_Vertex corners[4] = {{{x0, y0}, color, {}},
                                       {{x1, y0}, color, {}},
                                       {{x1, y1}, other, {}},
                                       {{x0, Int(0, 5) == 0 ? y1 + 1.0f : y1}, color, {}}};
        // The first and third orders split the rectangle along the diagonal 0-2, the third
        // starting with the other triangle; the second order splits it along 1-3.
        static constexpr int kOrders[3][6] = {
            {0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}, {2, 3, 0, 0, 1, 2}};
        const int* order = kOrders[Int(0, 2)];
        if (indexed) {
            list.vertices.assign(std::begin(corners), std::end(corners));
            list.indices.assign(order, order + 6);
        } else {
            for (int i = 0; i < 6; ++i)
                list.vertices.push_back(corners[order[i]]);
        }
    }

    void AddTriangles(GeometryList& list, int count) {
        for (int i = 0; i < count; ++i) {
            const SDL_Color color = Color();
            const bool gradient = Int(0, 3) == 0;
            for (int j = 0; j < 3; ++j)
                list.vertices.push_back(Corner(gradient ? Color() : color));
        }
    }

    std::mt19937 random_;
};

// The direct fill must leave exactly the pixels the renderer's own geometry drawing leaves,
// over a noisy background so every blend shows.
TEST(SoftwareGeometry, DrawsTheSamePixelsAsTheSoftwareRenderer) {
    Target expected;
    Target actual;
    SoftwareGeometry geometry(actual.renderer.get(), actual.surface.get());
    RandomLists lists(5);
    int differing = 0;
    std::string first;
    for (int round = 0; round < 3000 && differing == 0; ++round) {
        // One Pixel call feeds both pictures, so any later difference comes from the drawing.
        for (int i = 0; i < kWidth * kHeight; ++i)
            expected.Pixels()[i] = actual.Pixels()[i] = lists.Pixel();
        const GeometryList list = lists.Next();
        const SDL_Rect* clip = list.clip ? &*list.clip : nullptr;
        SDL_RenderSetClipRect(expected.renderer.get(), clip);
        SDL_RenderSetClipRect(actual.renderer.get(), clip);
        SDL_RenderGeometry(expected.renderer.get(), nullptr, list.vertices.data(),
                           static_cast<int>(list.vertices.size()),
                           list.indices.empty() ? nullptr : list.indices.data(),
                           static_cast<int>(list.indices.size()));
        // SDL may keep draw commands queued, so without the flush the surface could still lack
        // them when it is compared.
        SDL_RenderFlush(expected.renderer.get());
        geometry.Draw(list.vertices, list.indices, clip);
        SDL_RenderFlush(actual.renderer.get());
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if (expected.Pixels()[i] == actual.Pixels()[i])
                continue;
            // Counts each differing pixel of the round but records only the first. Pixel 100, for
            // example, is reported as (4, 2), from 100 % 48 and 100 / 48.
            if (differing++ == 0) {
                first = "round " + std::to_string(round) + " at (" + std::to_string(i % kWidth) +
                        ", " + std::to_string(i / kWidth) + ")";
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first difference in " << first;
}

TEST(SoftwareGeometry, RefusesListsTheRendererRefuses) {
    Target target;
    std::memset(target.surface->pixels, 0, static_cast<std::size_t>(target.surface->pitch) * kHeight);
    SoftwareGeometry geometry(target.renderer.get(), target.surface.get());
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<SDL_Vertex> triangle = {
        {{0.0f, 0.0f}, white, {}}, {{40.0f, 0.0f}, white, {}}, {{0.0f, 30.0f}, white, {}}};
    // Index 3 is past the last of three vertices; below, two indices and then two vertices do not
    // make up a triangle.
    geometry.Draw(triangle, std::vector<int>{0, 1, 3}, nullptr);
    geometry.Draw(triangle, std::vector<int>{0, 1}, nullptr);
    geometry.Draw(std::span(triangle).first(2), {}, nullptr);
    EXPECT_EQ(target.Pixels()[5 * kWidth + 5], 0u);
    // The same triangle, now well formed, does colour (5, 5). This shows that the zero above came
    // from refusing the lists and not from a probe outside the shape.
    geometry.Draw(triangle, {}, nullptr);
    EXPECT_NE(target.Pixels()[5 * kWidth + 5], 0u);
}

}  // namespace
}  // namespace engine
