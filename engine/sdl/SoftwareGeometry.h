#pragma once

#include <cstdint>
#include <span>

#include <SDL.h>

namespace engine {

// Untextured triangle lists on SDL's software renderer, drawn exactly as that renderer draws
// them: two triangles in a row that make an axis-aligned rectangle of one colour become a
// rectangle fill, and every other triangle is filled by the same integer edge rules and blended
// by the same arithmetic. The renderer fills each triangle into a scratch picture it allocates
// and then blends the picture over its target; here the triangle goes straight onto the target
// one row span at a time, so an outlined polygon costs no allocation at all.
//
// The target must be the renderer's own surface, 32 bits with 8-bit channels and alpha, drawn
// with the renderer's viewport covering it at scale 1 (as a screenshot is).
class SoftwareGeometry {
public:
    SoftwareGeometry(SDL_Renderer* renderer, SDL_Surface* target);

    // `clip` is the renderer's clip rectangle, null for none. Indices may be empty, then the
    // vertices are taken three by three.
    void Draw(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              const SDL_Rect* clip);

private:
    // A corner in the renderer's fixed point: whole pixels doubled.
    struct Point {
        int x = 0;
        int y = 0;
    };

    bool IsRectangle(std::span<const SDL_Vertex> vertices, const int (&first)[3],
                     const int (&second)[3], int& topLeft, int& bottomRight) const;
    void FillRectangle(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight);
    void FillTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2);
    std::uint32_t Blend(std::uint32_t source, std::uint32_t target) const;
    std::uint32_t Map(SDL_Color color) const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SDL_Rect clip_{};
    std::uint32_t alphaMask_ = 0;
    int alphaShift_ = 0;
    // Where red, green, blue and alpha sit in a pixel of the target.
    int shifts_[4] = {0, 0, 0, 0};
};

}  // namespace engine
