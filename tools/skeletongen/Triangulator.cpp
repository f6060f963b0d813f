/*
 * Triangulates by going round the remaining corners and cutting off each one whose triangle
 * contains no other corner, until three are left. The sign of Area gives the winding, and
 * multiplying cross products by it lets the same tests serve both directions.
 */
#include "Triangulator.h"

namespace {

bool Inside(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
            float turn) {
    const float ab = (b - a).Cross(p - a) * turn;
    const float bc = (c - b).Cross(p - b) * turn;
    const float ca = (a - c).Cross(p - c) * turn;
    // Points on an edge count as inside.
    return ab >= 0.0f && bc >= 0.0f && ca >= 0.0f;
}

}  // namespace

float Triangulator::Area(std::span<const engine::Vector2> outline) {
    float area = 0.0f;
    // The modulo closes the outline. A unit square sums to 2 or -2, depending on its winding.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += outline[i].Cross(outline[(i + 1) % outline.size()]);
    return area;
}

std::vector<int> Triangulator::Triangles(std::span<const engine::Vector2> outline) {
    std::vector<int> triangles;
    const float area = Area(outline);
    if (outline.size() < 3 || area == 0.0f)
        return triangles;
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    std::vector<int> left;
    for (std::size_t i = 0; i < outline.size(); ++i)
        left.push_back(static_cast<int>(i));
    // A guard against outlines that cross themselves, which have no ear left at some point.
    std::size_t misses = 0;
    // Stops after a full round without an ear, since misses restarts at each cut.
    for (std::size_t at = 0; left.size() > 3 && misses < left.size();) {
        if (IsEar(outline, left, at, turn)) {
            const std::size_t n = left.size();
            triangles.insert(triangles.end(),
                             {left[(at + n - 1) % n], left[at], left[(at + 1) % n]});
            left.erase(left.begin() + static_cast<long>(at));
            misses = 0;
            // Cutting the last corner leaves the index past the end, so it wraps to 0.
            at %= left.size();
        } else {
            ++misses;
            at = (at + 1) % left.size();
        }
    }
    if (left.size() == 3)
        triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

bool Triangulator::IsEar(std::span<const engine::Vector2> outline, const std::vector<int>& left,
                         std::size_t at, float turn) {
    const std::size_t n = left.size();
    const engine::Vector2 a = outline[left[(at + n - 1) % n]];
    const engine::Vector2 b = outline[left[at]];
    const engine::Vector2 c = outline[left[(at + 1) % n]];
    // Rejects reflex corners and straight ones, whose triangle would have no area.
    if ((b - a).Cross(c - b) * turn <= 0.0f)
        return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == at || k == (at + 1) % n || k == (at + n - 1) % n)
            continue;
        const engine::Vector2 p = outline[left[k]];
        // Corners that share a position with a, b or c are skipped, or they would block the ear as
        // edge points.
        if (p != a && p != b && p != c && Inside(p, a, b, c, turn))
            return false;
    }
    return true;
}
