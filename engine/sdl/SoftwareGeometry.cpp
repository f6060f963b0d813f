#include "engine/sdl/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Wide = std::int64_t;

// Beyond this a corner cannot be turned into the renderer's fixed point without overflow.
constexpr float kFarthestCorner = static_cast<float>(1 << 28);

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameCorner(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           SameColor(a.color, b.color);
}

// Without indices the renderer recognises a corner repeated from the previous triangle, so
// that two triangles given as six corners can still make a rectangle.
int Reuse(std::span<const SDL_Vertex> vertices, const int (&previous)[3], int index) {
    if (previous[0] == -1)
        return index;
    for (int earlier : previous) {
        if (SameCorner(vertices[earlier], vertices[index]))
            return earlier;
    }
    return index;
}

Wide Cross(Wide ax, Wide ay, Wide bx, Wide by, Wide cx, Wide cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Which edges own the pixels whose centres lie exactly on them, so triangles sharing an edge
// never cover a pixel twice.
bool IsTopLeft(int ax, int ay, int bx, int by, bool clockwise) {
    if (clockwise)
        return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

// A quotient of non-negative numbers; the edges of any triangle on the canvas fit the much
// cheaper 32-bit division.
Wide Divide(Wide dividend, Wide divisor) {
    constexpr Wide kNarrow = 0xffffffff;
    if (dividend <= kNarrow && divisor <= kNarrow)
        return static_cast<std::uint32_t>(dividend) / static_cast<std::uint32_t>(divisor);
    return dividend / divisor;
}

// Narrows [lo, hi] to the x where value + x * step >= 0.
void Narrow(Wide value, Wide step, Wide& lo, Wide& hi) {
    if (step > 0) {
        if (value < 0)
            lo = std::max(lo, Divide(-value + step - 1, step));
    } else if (step < 0) {
        if (value < 0)
            hi = -1;
        else
            hi = std::min(hi, Divide(value, -step));
    } else if (value < 0) {
        hi = -1;
    }
}

// One of the triangle's edges as the renderer steps it: its value at the row's first pixel
// centre, its change per pixel to the right and per row down, and the top-left bias.
struct Edge {
    Wide value = 0;
    Wide perPixel = 0;
    Wide perRow = 0;
    Wide bias = 0;
};

Wide Channel(const SDL_Color& color, int channel) {
    const Uint8 values[4] = {color.r, color.g, color.b, color.a};
    return values[channel];
}

// Each channel of a pixel is the corners' channels weighted by the pixel's three edge values,
// divided by the area and rounded down, as the renderer computes it. The weighted sum changes by
// the same amount from pixel to pixel along a row, so its quotient and remainder are stepped
// instead of divided at every pixel: the same whole numbers, without a division per pixel.
template <class BlendOver>
void ShadeSpan(std::uint32_t* pixels, Wide lo, Wide hi, const Edge (&edges)[3],
               const SDL_Color* const (&corners)[3], Wide area, const int (&shifts)[4],
               BlendOver blend) {
    Wide quotient[4], remainder[4], quotientStep[4], remainderStep[4];
    for (int channel = 0; channel < 4; ++channel) {
        Wide sum = 0;
        Wide step = 0;
        for (int k = 0; k < 3; ++k) {
            const Wide value = Channel(*corners[k], channel);
            sum += (edges[k].value + lo * edges[k].perPixel) * value;
            step += edges[k].perPixel * value;
        }
        quotient[channel] = sum / area;
        remainder[channel] = sum % area;
        // Rounded toward minus infinity, so the remainder's step is never negative.
        quotientStep[channel] = step / area - (step % area < 0 ? 1 : 0);
        remainderStep[channel] = step - quotientStep[channel] * area;
    }
    for (Wide x = lo; x <= hi; ++x) {
        std::uint32_t packed = 0;
        for (int channel = 0; channel < 4; ++channel) {
            packed |= static_cast<std::uint32_t>(quotient[channel] & 0xff) << shifts[channel];
            quotient[channel] += quotientStep[channel];
            remainder[channel] += remainderStep[channel];
            if (remainder[channel] >= area) {
                remainder[channel] -= area;
                ++quotient[channel];
            }
        }
        pixels[x] = blend(packed, pixels[x]);
    }
}

}  // namespace

SoftwareGeometry::SoftwareGeometry(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer),
      target_(target),
      alphaMask_(target->format->Amask),
      alphaShift_(target->format->Ashift),
      shifts_{target->format->Rshift, target->format->Gshift, target->format->Bshift,
              target->format->Ashift} {}

void SoftwareGeometry::Draw(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                            const SDL_Rect* clip) {
    const int vertexCount = static_cast<int>(vertices.size());
    const bool indexed = !indices.empty();
    const int count = indexed ? static_cast<int>(indices.size()) : vertexCount;
    // The renderer refuses these lists whole.
    if (vertexCount < 3 || count % 3 != 0)
        return;
    if (indexed && std::any_of(indices.begin(), indices.end(),
                               [vertexCount](int k) { return k < 0 || k >= vertexCount; })) {
        return;
    }
    // Anything the renderer still holds must land before the pixels written here.
    SDL_RenderFlush(renderer_);
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&whole, clip ? clip : &whole, &clip_))
        clip_ = {0, 0, 0, 0};

    int previous[3] = {-1, -1, -1};
    for (int i = 0; i < count; i += 3) {
        int current[3];
        for (int j = 0; j < 3; ++j)
            current[j] = indexed ? indices[i + j] : Reuse(vertices, previous, i + j);
        if (previous[0] == -1) {
            std::copy(std::begin(current), std::end(current), std::begin(previous));
            continue;
        }
        int topLeft = -1;
        int bottomRight = -1;
        if (IsRectangle(vertices, previous, current, topLeft, bottomRight)) {
            FillRectangle(vertices[topLeft], vertices[bottomRight]);
            previous[0] = -1;
            continue;
        }
        FillTriangle(vertices[previous[0]], vertices[previous[1]], vertices[previous[2]]);
        std::copy(std::begin(current), std::end(current), std::begin(previous));
    }
    if (previous[0] != -1)
        FillTriangle(vertices[previous[0]], vertices[previous[1]], vertices[previous[2]]);
}

// Two triangles sharing two corners, whose other corners both sit at the rectangle's remaining
// corners, all in one colour. The corners are judged as the renderer judges them.
bool SoftwareGeometry::IsRectangle(std::span<const SDL_Vertex> vertices, const int (&first)[3],
                                   const int (&second)[3], int& topLeft,
                                   int& bottomRight) const {
    const int shared = static_cast<int>(std::count_if(
        std::begin(first), std::end(first),
        [&](int k) { return std::find(std::begin(second), std::end(second), k) != std::end(second); }));
    if (shared != 2)
        return false;
    auto at = [&](int k) { return vertices[k].position; };
    const int k0 = second[0], k1 = second[1], k2 = second[2];
    const SDL_FPoint p0 = at(k0), p1 = at(k1), p2 = at(k2);
    if (p0.x <= p1.x && p0.y <= p1.y)
        topLeft = (p0.x <= p2.x && p0.y <= p2.y) ? k0 : k2;
    else
        topLeft = (p1.x <= p2.x && p1.y <= p2.y) ? k1 : k2;
    if (p0.x >= p1.x && p0.y >= p1.y)
        bottomRight = (p0.x >= p2.x && p0.y >= p2.y) ? k0 : k2;
    else
        bottomRight = (p1.x >= p2.x && p1.y >= p2.y) ? k1 : k2;
    auto other = [&](const int (&triangle)[3]) {
        for (int k : triangle) {
            if (k != topLeft && k != bottomRight)
                return k;
        }
        return triangle[2];
    };
    const int third = other(second);
    const int fourth = other(first);
    const SDL_FPoint a = at(topLeft), b = at(bottomRight);
    auto isCorner = [&](SDL_FPoint c) {
        return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x);
    };
    if (!isCorner(at(third)) || !isCorner(at(fourth)))
        return false;
    const SDL_Color color = vertices[topLeft].color;
    return SameColor(color, vertices[bottomRight].color) &&
           SameColor(color, vertices[third].color) && SameColor(color, vertices[fourth].color);
}

void SoftwareGeometry::FillRectangle(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight) {
    const SDL_FRect area{topLeft.position.x, topLeft.position.y,
                         bottomRight.position.x - topLeft.position.x,
                         bottomRight.position.y - topLeft.position.y};
    if (area.w == 0.0f || area.h == 0.0f)
        return;
    // The renderer's rectangle fill is cheap; it is left to do it, in the caller's draw colour.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    const SDL_Color color = topLeft.color;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
}

void SoftwareGeometry::FillTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1,
                                    const SDL_Vertex& v2) {
    for (const SDL_Vertex* v : {&v0, &v1, &v2}) {
        if (!(std::fabs(v->position.x) < kFarthestCorner &&
              std::fabs(v->position.y) < kFarthestCorner)) {
            return;
        }
    }
    // The renderer truncates each corner to whole pixels, then doubles it so that pixel
    // centres fall on whole numbers.
    auto fixed = [](float value) { return static_cast<int>(value) * 2; };
    const Point d0{fixed(v0.position.x), fixed(v0.position.y)};
    const Point d1{fixed(v1.position.x), fixed(v1.position.y)};
    const Point d2{fixed(v2.position.x), fixed(v2.position.y)};
    Wide area = Cross(d0.x, d0.y, d1.x, d1.y, d2.x, d2.y);
    if (area == 0)
        return;
    const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
    const bool uniform = SameColor(c0, c1) && SameColor(c1, c2);
    if (uniform && c0.a == 0)
        return;

    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{minX / 2, minY / 2, (maxX - minX) / 2, (maxY - minY) / 2};
    if (!SDL_IntersectRect(&box, &clip_, &box))
        return;

    const bool clockwise = area > 0;
    const Wide turn = clockwise ? 1 : -1;
    area = area * turn;
    const Wide startX = Wide{box.x} * 2 + 1, startY = Wide{box.y} * 2 + 1;
    const Point* corners[3] = {&d0, &d1, &d2};
    Edge edges[3];
    for (int i = 0; i < 3; ++i) {
        const Point& from = *corners[(i + 1) % 3];
        const Point& to = *corners[(i + 2) % 3];
        edges[i].value = turn * Cross(from.x, from.y, to.x, to.y, startX, startY);
        edges[i].perPixel = turn * Wide{from.y - to.y} * 2;
        edges[i].perRow = turn * Wide{to.x - from.x} * 2;
        edges[i].bias = IsTopLeft(from.x, from.y, to.x, to.y, clockwise) ? 0 : -1;
    }

    const std::uint32_t color = Map(c0);
    const int pitch = target_->pitch;
    auto* row = static_cast<std::uint8_t*>(target_->pixels) + box.y * pitch + box.x * 4;
    for (int y = 0; y < box.h; ++y, row += pitch) {
        Wide lo = 0;
        Wide hi = box.w - 1;
        for (const Edge& edge : edges)
            Narrow(edge.value + edge.bias, edge.perPixel, lo, hi);
        auto* pixels = reinterpret_cast<std::uint32_t*>(row);
        if (uniform && c0.a == SDL_ALPHA_OPAQUE) {
            for (Wide x = lo; x <= hi; ++x)
                pixels[x] = color;
        } else if (uniform) {
            for (Wide x = lo; x <= hi; ++x)
                pixels[x] = Blend(color, pixels[x]);
        } else {
            ShadeSpan(pixels, lo, hi, edges, {&c0, &c1, &c2}, area, shifts_,
                      [this](std::uint32_t source, std::uint32_t target) {
                          return Blend(source, target);
                      });
        }
        for (Edge& edge : edges)
            edge.value += edge.perRow;
    }
}

// The renderer's blend of a pixel over the target: transparent leaves it, opaque replaces it,
// anything else mixes every channel as source * alpha / 256 + target * (255 - alpha) / 256,
// each share rounded down, the alpha channel taking the source's alpha at full weight.
std::uint32_t SoftwareGeometry::Blend(std::uint32_t source, std::uint32_t target) const {
    const std::uint32_t alpha = (source & alphaMask_) >> alphaShift_;
    if (alpha == 0)
        return target;
    if (alpha == SDL_ALPHA_OPAQUE)
        return source;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t weight = shift == alphaShift_ ? 255u : alpha;
        const std::uint32_t s = (source >> shift) & 0xffu;
        const std::uint32_t d = (target >> shift) & 0xffu;
        result |= (((s * weight) >> 8) + ((d * (255u - alpha)) >> 8)) << shift;
    }
    return result;
}

std::uint32_t SoftwareGeometry::Map(SDL_Color color) const {
    return SDL_MapRGBA(target_->format, color.r, color.g, color.b, color.a);
}

}  // namespace engine
