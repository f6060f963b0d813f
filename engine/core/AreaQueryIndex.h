#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/PlacedShape.h"
#include "engine/core/Rect2.h"

namespace engine {

class Area2D;

// Answers fresh overlap queries from a grid of the areas' current bounds, so a query looks at
// its neighbours instead of every area. An area is re-placed in the grid only after it told
// the index that it moved (its global transform was dropped, or its shapes changed); the next
// query takes those in first. An area whose global transform cannot be cached never tells,
// so it is re-placed before every query.
class AreaQueryIndex {
public:
    static constexpr float kCellSize = 128.0f;

    // What the index keeps on each area.
    struct Entry {
        Rect2 bounds;
        int cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;
        bool inGrid = false;
        bool large = false;
        std::uint32_t dirtySlot = kClean;
        std::uint64_t stamp = 0;
    };
    static constexpr std::uint32_t kClean = ~0u;

    AreaQueryIndex() = default;
    AreaQueryIndex(const AreaQueryIndex&) = delete;
    AreaQueryIndex& operator=(const AreaQueryIndex&) = delete;

    void Moved(Area2D& area);
    void Remove(Area2D& area);
    // The registered areas `detector` detects and overlaps now, in registration order; `out`
    // is replaced.
    void Query(const Area2D& detector, std::vector<Area2D*>& out);

private:
    void Refresh();
    void Place(Area2D& area);
    void Unplace(Area2D& area);
    void ForgetDirty(Area2D& area);
    std::vector<Area2D*>& Cell(int x, int y);
    void Consider(Area2D* candidate, const Area2D& detector, const Rect2& bounds,
                  std::vector<Area2D*>& out);

    std::unordered_map<std::uint64_t, std::vector<Area2D*>> cells_;
    std::vector<Area2D*> large_;
    std::vector<Area2D*> dirty_;
    std::vector<PlacedShape> placed_;
    std::vector<PlacedShape> detectorShapes_;
    std::vector<PlacedShape> candidateShapes_;
    std::uint64_t stamp_ = 0;
};

}  // namespace engine
