#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GridCells.h"
#include "engine/core/PlacedShape.h"
#include "engine/core/Rect2.h"

namespace engine {

class Area2D;

// Answers fresh overlap queries from a grid of the areas' current bounds, so a query looks at
// its neighbours instead of every area, and at a neighbour's own memory only when their bounds
// meet. An area is re-placed in the grid only after it told the index that it moved (its
// global transform was dropped, its shapes or its layer changed); the next query takes those
// in first. An area whose global transform cannot be cached never tells, so it is re-placed
// before every query.
class AreaQueryIndex {
public:
    // An area as a cell holds it: what a query needs to pass it over without reading it.
    struct Record {
        Rect2 bounds;
        // The area's first cell: a pair is looked at in the first cell both cover.
        int firstCellX, firstCellY;
        // The layer, 0 while the area is not monitorable.
        std::uint32_t layer;
        // Most areas have one shape, kept here; the others are read from the area.
        bool single;
        PlacedShape shape;
        std::uint64_t seq;
        Area2D* area;
    };
    using Records = std::vector<Record>;

    // Where one of an area's records sits: which list, and where in it.
    struct Spot {
        Records* list;
        std::uint32_t slot;
    };

    // What the index keeps on each area: where its shapes stood when it was last placed. What
    // a move touches comes first, next to the area's layer flags, so a move reads one cache
    // line of the area.
    struct Entry {
        std::uint32_t dirtySlot = kClean;
        // The layer it had when it moved: which dirty list holds it.
        std::uint32_t dirtyLayer = 0;
        // The layer its records were placed with.
        std::uint32_t layer = 0;
        bool inGrid = false;
        bool large = false;
        Rect2 bounds;
        grid_cells::CellRange cells{0, 0, -1, -1};
        // Its record in each cell it covers (row by row), or in the large list. Most areas
        // cover a few cells: those are kept here, so re-placing reads no other memory.
        std::size_t spotCount = 0;
        std::array<Spot, 4> nearSpots{};
        std::vector<PlacedShape> shapes;
        std::vector<Spot> farSpots;

        Spot& SpotAt(std::size_t i) {
            return i < nearSpots.size() ? nearSpots[i] : farSpots[i - nearSpots.size()];
        }
        void SetSpotCount(std::size_t count) {
            spotCount = count;
            farSpots.resize(count > nearSpots.size() ? count - nearSpots.size() : 0);
        }
    };
    static constexpr std::uint32_t kClean = ~0u;

    AreaQueryIndex() = default;
    AreaQueryIndex(const AreaQueryIndex&) = delete;
    AreaQueryIndex& operator=(const AreaQueryIndex&) = delete;

    void Moved(Area2D& area);
    // Takes in a new layer or monitorable flag.
    void LayerChanged(Area2D& area);
    void Remove(Area2D& area);
    // Places the areas that moved and whose layer shares a bit with `mask`, so that every
    // candidate of a search for `mask` stands where it is now. The others wait until a
    // search wants them or they are asked for themselves.
    void Refresh(std::uint32_t mask);
    // Places `area` if it moved: afterwards its entry holds its shapes as they stand now, and
    // if it is not in the grid it has nothing to overlap with.
    void Update(Area2D& area);
    // The registered areas the registered `detector` detects and overlaps now, in
    // registration order, as if its mask were `mask`; `out` is replaced.
    void Query(Area2D& detector, std::uint32_t mask, std::vector<Area2D*>& out);
    bool Overlaps(Area2D& detector, Area2D& other);

private:
    void Place(Area2D& area);
    void Unplace(Area2D& area);
    void ForgetDirty(Area2D& area);
    // The records of one layer in one cell: a search reads only the layers it looks for.
    Records& List(int x, int y, std::uint32_t layer);
    static Record RecordOf(Area2D& area);
    static void Insert(Records& list, const Record& record, std::uint32_t& slot);
    // Takes the record at `slot` out of a list; the last one moves into its place.
    static void Erase(Records& list, std::uint32_t slot, int x, int y);
    void ConsiderCell(const Records& cell, int x, int y, const Area2D& detector,
                      std::uint32_t mask);
    void Consider(const Record& candidate, const Area2D& detector, std::uint32_t mask);

    struct ListKey {
        std::uint64_t cell;
        std::uint32_t layer;
        bool operator==(const ListKey&) const = default;
    };
    struct ListKeyHash {
        std::size_t operator()(const ListKey& key) const;
    };
    // Node-based, so the lists an entry points at never move.
    std::unordered_map<ListKey, Records, ListKeyHash> lists_;
    // Every layer some list was made for.
    std::vector<std::uint32_t> layers_;
    Records large_;
    // Areas that moved, by layer (0 while not monitorable): there are few layers, and a search
    // places only those it can meet.
    struct DirtyAreas {
        std::uint32_t layer;
        std::vector<Area2D*> areas;
    };
    std::vector<Area2D*>& DirtyList(std::uint32_t layer);
    std::vector<DirtyAreas> dirty_;
    // A query's finds with their registration numbers, to sort without reading the areas.
    std::vector<std::pair<std::uint64_t, Area2D*>> found_;
};

}  // namespace engine
