/*
 * Keeps copies of the areas' bounds and shapes in lists by cell and layer, and finds overlaps by
 * reading those copies. A change only queues an area in a dirty list; Query and Overlaps place the
 * queued areas they depend on before they read anything. Placing writes one record per covered
 * cell, or a single one in the large list, and notes list and slot in the area's entry, so a
 * record can be overwritten or taken out without a search. Areas are held by raw pointer, so one
 * must be removed before it is destroyed. Queries share one result buffer and must not run at the
 * same time.
 */
#include "engine/core/AreaQueryIndex.h"

#include <algorithm>

#include "engine/core/Area2D.h"
#include "engine/core/GridCells.h"

namespace engine {

namespace {

using grid_cells::CellKey;

// Expects x in the upper half of the key. Going through 32 unsigned bits restores the sign:
// 0xFFFFFFFF comes back as -1.
int CellX(std::uint64_t key) {
    return static_cast<int>(static_cast<std::uint32_t>(key >> 32));
}
int CellY(std::uint64_t key) {
    return static_cast<int>(static_cast<std::uint32_t>(key));
}

// Where `cell` falls among the cells of `range`, row by row.
std::size_t CellOrdinal(const grid_cells::CellRange& range, int x, int y) {
    // Both ends of a range belong to it, hence the + 1. With x 2..4 and y0 = 5, the cell (3, 6)
    // gets 1 * 3 + 1 = 4.
    const auto width = static_cast<std::size_t>(range.x1 - range.x0 + 1);
    return static_cast<std::size_t>(y - range.y0) * width + static_cast<std::size_t>(x - range.x0);
}

}  // namespace

void AreaQueryIndex::Moved(Area2D& area) {
    Entry& entry = area.queryEntry_;
    // An area is queued once however often it moves. It also stays in the list it was first put
    // in, which matters to LayerChanged.
    if (entry.dirtySlot != kClean)
        return;
    // Layer 0 shares no bit with any mask, so Refresh passes such an area over and only Update
    // places it. The layer is noted because ForgetDirty must find this same list after layer_ has
    // changed.
    entry.dirtyLayer = area.monitorable_ ? area.layer_ : 0u;
    std::vector<Area2D*>& list = DirtyList(entry.dirtyLayer);
    entry.dirtySlot = static_cast<std::uint32_t>(list.size());
    list.push_back(&area);
}

void AreaQueryIndex::LayerChanged(Area2D& area) {
    // Its records would answer for the old layer until it is placed again.
    Unplace(area);
    // Has to come before Moved, which returns at once for a queued area and would leave it in the
    // old layer's list.
    ForgetDirty(area);
    Moved(area);
}

void AreaQueryIndex::Remove(Area2D& area) {
    ForgetDirty(area);
    Unplace(area);
}

std::vector<Area2D*>& AreaQueryIndex::DirtyList(std::uint32_t layer) {
    for (DirtyAreas& dirty : dirty_) {
        if (dirty.layer == layer)
            return dirty.areas;
    }
    // Growing dirty_ can move its elements, so a returned reference holds only until another layer
    // is added.
    dirty_.push_back({layer, {}});
    return dirty_.back().areas;
}

void AreaQueryIndex::ForgetDirty(Area2D& area) {
    Entry& entry = area.queryEntry_;
    if (entry.dirtySlot == kClean)
        return;
    std::vector<Area2D*>& list = DirtyList(entry.dirtyLayer);
    Area2D* last = list.back();
    // The last area fills the gap: forgetting A in {A, B, C} leaves {C, B}, with C now at slot 0.
    // If the area is itself the last, this rewrites its own slot, so kClean must be set after it.
    list[entry.dirtySlot] = last;
    last->queryEntry_.dirtySlot = entry.dirtySlot;
    list.pop_back();
    entry.dirtySlot = kClean;
}

void AreaQueryIndex::Refresh(std::uint32_t mask) {
    for (DirtyAreas& dirty : dirty_) {
        if ((dirty.layer & mask) == 0)
            continue;
        // Areas that must stay queued are packed to the front during the walk. If only B of {A, B,
        // C} stays, it moves to slot 0 and the list shrinks to one.
        std::size_t kept = 0;
        for (Area2D* area : dirty.areas) {
            Place(*area);
            // Placing cached the transform, so the area will tell when it moves; if it could
            // not be cached, it never will.
            if (area->IsGlobalTransformKept()) {
                area->queryEntry_.dirtySlot = kClean;
            } else {
                area->queryEntry_.dirtySlot = static_cast<std::uint32_t>(kept);
                dirty.areas[kept++] = area;
            }
        }
        dirty.areas.resize(kept);
    }
}

void AreaQueryIndex::Update(Area2D& area) {
    if (area.queryEntry_.dirtySlot == kClean)
        return;
    // The area leaves the queue first so that Moved can queue it again when its transform is not
    // kept; the next query then places it anew.
    ForgetDirty(area);
    Place(area);
    if (!area.IsGlobalTransformKept())
        Moved(area);
}

// Copies from the entry, so bounds, cells and shapes must be written before this is called.
// Without a single shape the record holds an empty one, and Consider goes to the area instead.
AreaQueryIndex::Record AreaQueryIndex::RecordOf(Area2D& area) {
    const Entry& entry = area.queryEntry_;
    const bool single = entry.shapes.size() == 1;
    return {entry.bounds,
            entry.cells.x0,
            entry.cells.y0,
            area.monitorable_ ? area.layer_ : 0u,
            single,
            single ? entry.shapes.front() : PlacedShape{},
            area.physicsSeq_,
            &area};
}

void AreaQueryIndex::Place(Area2D& area) {
    Entry& entry = area.queryEntry_;
    entry.shapes.clear();
    area.PlaceShapes(entry.shapes);
    Rect2 bounds;
    // Without bounds there is nothing to file: the area leaves the grid, and Query and Overlaps
    // then find nothing for it.
    if (!grid_cells::BoundsOf(entry.shapes, bounds)) {
        Unplace(area);
        return;
    }
    const grid_cells::CellRange cells = grid_cells::CellsOf(bounds);
    // An area over too many cells gets one record in large_, which each search that gets as far as
    // the grid reads in full.
    const bool large = cells.Count() > grid_cells::kMaxCellsPerArea;
    const std::uint32_t layer = area.monitorable_ ? area.layer_ : 0u;
    // Most moves stay inside the cells the area already covers: only the records change.
    const bool stays = entry.inGrid && large == entry.large && layer == entry.layer &&
                       (large || cells == entry.cells);
    if (!stays) {
        // Must run before the entry takes its new values, since the old cells and large flag tell
        // where the old records are.
        Unplace(area);
        entry.inGrid = true;
        entry.large = large;
        entry.layer = layer;
    }
    entry.bounds = bounds;
    entry.cells = cells;
    const Record record = RecordOf(area);
    if (stays) {
        // The lists and slots are unchanged, so each record is overwritten where it lies. A large
        // area comes here even if its cells changed, because its record is not filed by cell.
        for (std::size_t i = 0; i < entry.spotCount; ++i) {
            const Spot& spot = entry.SpotAt(i);
            (*spot.list)[spot.slot] = record;
        }
        return;
    }
    if (large) {
        entry.SetSpotCount(1);
        entry.SpotAt(0).list = &large_;
        Insert(large_, record, entry.SpotAt(0).slot);
        return;
    }
    // Sized before any spot is referenced, as resizing farSpots can move them. An area of 3 by 2
    // cells uses the four near spots and two far ones.
    entry.SetSpotCount(static_cast<std::size_t>(cells.Count()));
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            Spot& spot = entry.SpotAt(CellOrdinal(cells, x, y));
            spot.list = &List(x, y, layer);
            Insert(*spot.list, record, spot.slot);
        }
    }
}

void AreaQueryIndex::Unplace(Area2D& area) {
    Entry& entry = area.queryEntry_;
    if (!entry.inGrid)
        return;
    entry.inGrid = false;
    if (entry.large) {
        // The cell is not used here: the owners in large_ are all large, and Erase takes their
        // spot 0.
        Erase(large_, entry.SpotAt(0).slot, 0, 0);
        return;
    }
    for (int y = entry.cells.y0; y <= entry.cells.y1; ++y) {
        for (int x = entry.cells.x0; x <= entry.cells.x1; ++x) {
            const Spot& spot = entry.SpotAt(CellOrdinal(entry.cells, x, y));
            Erase(*spot.list, spot.slot, x, y);
        }
    }
}

void AreaQueryIndex::Insert(Records& list, const Record& record, std::uint32_t& slot) {
    slot = static_cast<std::uint32_t>(list.size());
    list.push_back(record);
}

void AreaQueryIndex::Erase(Records& list, std::uint32_t slot, int x, int y) {
    list[slot] = list.back();
    list.pop_back();
    // The erased record was the last, so none moved. Erasing slot 1 of five instead brings the
    // record from slot 4 to slot 1, and its owner must be told.
    if (slot == list.size())
        return;
    Entry& moved = list[slot].area->queryEntry_;
    // The owner's own cell range tells which of its spots stands for this cell.
    moved.SpotAt(moved.large ? 0 : CellOrdinal(moved.cells, x, y)).slot = slot;
}

std::size_t AreaQueryIndex::ListKeyHash::operator()(const ListKey& key) const {
    // Different keys can give the same value, such as cell 1 with layer 2 and cell 2 with layer 1;
    // the key's == tells them apart.
    return std::hash<std::uint64_t>{}((key.cell ^ key.layer) * 0x9E3779B97F4A7C15ull);
}

AreaQueryIndex::Records& AreaQueryIndex::List(int x, int y, std::uint32_t layer) {
    // The scan of layers_ is needed only when a list is made, and it keeps each layer in there
    // once. Lists that become empty stay, so their layers do too.
    const auto [it, made] = lists_.try_emplace({CellKey(x, y), layer});
    if (made && std::find(layers_.begin(), layers_.end(), layer) == layers_.end())
        layers_.push_back(layer);
    return it->second;
}

void AreaQueryIndex::Query(Area2D& detector, std::uint32_t mask, std::vector<Area2D*>& out) {
    out.clear();
    if (!detector.monitoring_ || mask == 0)
        return;
    Refresh(mask);
    // Refresh took in only the layers in the mask; the detector may be on another one or not
    // monitorable.
    Update(detector);
    const Entry& entry = detector.queryEntry_;
    if (!entry.inGrid)
        return;
    found_.clear();
    if (entry.large) {
        // Every cell is looked at: each area is taken in its own first cell.
        for (const auto& [key, list] : lists_) {
            if ((key.layer & mask) == 0)
                continue;
            for (const Record& record : list) {
                // An area over the cells (2, 3) to (3, 4) has four records, and only the one filed
                // under (2, 3) passes, so it cannot be found twice.
                if (record.firstCellX == CellX(key.cell) && record.firstCellY == CellY(key.cell))
                    Consider(record, detector, mask);
            }
        }
    } else {
        const grid_cells::CellRange& cells = entry.cells;
        for (int y = cells.y0; y <= cells.y1; ++y) {
            for (int x = cells.x0; x <= cells.x1; ++x) {
                for (const std::uint32_t layer : layers_) {
                    if ((layer & mask) == 0)
                        continue;
                    // Uses find and not List, so that searching empty cells does not fill the map
                    // with empty lists.
                    if (const auto it = lists_.find({CellKey(x, y), layer}); it != lists_.end())
                        ConsiderCell(it->second, x, y, detector, mask);
                }
            }
        }
    }
    for (const Record& record : large_)
        Consider(record, detector, mask);
    // The pairs sort by registration number first, which makes the result independent of the map's
    // order.
    std::sort(found_.begin(), found_.end());
    for (const auto& [seq, area] : found_)
        out.push_back(area);
}

void AreaQueryIndex::ConsiderCell(const Records& cell, int x, int y, const Area2D& detector,
                                  std::uint32_t mask) {
    const grid_cells::CellRange& cells = detector.queryEntry_.cells;
    for (const Record& record : cell) {
        // If the detector covers x 2..5 and the other area starts at x 4, the pair is taken in
        // column max(2, 4) = 4 and skipped in 5. Rows work the same way.
        if (x == std::max(cells.x0, record.firstCellX) && y == std::max(cells.y0, record.firstCellY))
            Consider(record, detector, mask);
    }
}

bool AreaQueryIndex::Overlaps(Area2D& detector, Area2D& other) {
    // Compares geometry alone: layers, masks and the monitoring flag play no part here.
    Update(detector);
    Update(other);
    const Entry& a = detector.queryEntry_;
    const Entry& b = other.queryEntry_;
    return a.inGrid && b.inGrid && a.bounds.Intersects(b.bounds) &&
           PlacedShape::AnyOverlap(a.shapes, b.shapes);
}

void AreaQueryIndex::Consider(const Record& candidate, const Area2D& detector,
                              std::uint32_t mask) {
    const Entry& own = detector.queryEntry_;
    // Cell lists were already chosen by layer, but large_ mixes all layers, so the mask is tested
    // here too.
    if ((mask & candidate.layer) == 0 || candidate.area == &detector ||
        !own.bounds.Intersects(candidate.bounds)) {
        return;
    }
    const bool overlaps =
        candidate.single
            ? PlacedShape::AnyOverlap(own.shapes, std::span(&candidate.shape, 1))
            : PlacedShape::AnyOverlap(own.shapes, candidate.area->queryEntry_.shapes);
    if (overlaps)
        found_.emplace_back(candidate.seq, candidate.area);
}

}  // namespace engine
