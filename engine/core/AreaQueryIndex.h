#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GridCells.h"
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

    // What the index keeps on each area: where its shapes stood when it was last placed.
    struct Entry {
        std::vector<PlacedShape> shapes;
        Rect2 bounds;
        grid_cells::CellRange cells{0, 0, -1, -1};
        // The area's place in each cell it covers (row by row), or in the large list.
        std::vector<std::uint32_t> slots;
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
    // Places the areas that moved: afterwards every registered area's entry holds its shapes
    // as they stand now, and an area that is not in the grid has nothing to overlap with.
    void Refresh();
    // The registered areas the registered `detector` detects and overlaps now, in
    // registration order; `out` is replaced.
    void Query(const Area2D& detector, std::vector<Area2D*>& out);
    bool Overlaps(const Area2D& detector, const Area2D& other);

private:
    void Place(Area2D& area);
    void Unplace(Area2D& area);
    void ForgetDirty(Area2D& area);
    std::vector<Area2D*>& Cell(int x, int y);
    static void Insert(std::vector<Area2D*>& list, Area2D& area, std::uint32_t& slot);
    // Takes the area out of the list at `slot`; the last one moves into its place.
    static void Erase(std::vector<Area2D*>& list, std::uint32_t slot, int x, int y);
    void Consider(Area2D* candidate, const Area2D& detector, std::vector<Area2D*>& out);

    std::unordered_map<std::uint64_t, std::vector<Area2D*>> cells_;
    std::vector<Area2D*> large_;
    std::vector<Area2D*> dirty_;
    std::uint64_t stamp_ = 0;
};

}  // namespace engine
