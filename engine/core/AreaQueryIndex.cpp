#include "engine/core/AreaQueryIndex.h"

#include <algorithm>

#include "engine/core/Area2D.h"
#include "engine/core/GridCells.h"

namespace engine {

namespace {

std::uint64_t CellKey(int x, int y) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

// Where `cell` falls among the cells of `range`, row by row.
std::size_t CellOrdinal(const grid_cells::CellRange& range, int x, int y) {
    const auto width = static_cast<std::size_t>(range.x1 - range.x0 + 1);
    return static_cast<std::size_t>(y - range.y0) * width + static_cast<std::size_t>(x - range.x0);
}

}  // namespace

void AreaQueryIndex::Moved(Area2D& area) {
    Entry& entry = area.queryEntry_;
    if (entry.dirtySlot != kClean)
        return;
    entry.dirtySlot = static_cast<std::uint32_t>(dirty_.size());
    dirty_.push_back(&area);
}

void AreaQueryIndex::Remove(Area2D& area) {
    ForgetDirty(area);
    Unplace(area);
}

void AreaQueryIndex::ForgetDirty(Area2D& area) {
    Entry& entry = area.queryEntry_;
    if (entry.dirtySlot == kClean)
        return;
    Area2D* last = dirty_.back();
    dirty_[entry.dirtySlot] = last;
    last->queryEntry_.dirtySlot = entry.dirtySlot;
    dirty_.pop_back();
    entry.dirtySlot = kClean;
}

void AreaQueryIndex::Refresh() {
    std::size_t kept = 0;
    for (Area2D* area : dirty_) {
        Place(*area);
        // Placing cached the transform, so the area will tell when it moves; if it could not
        // be cached, it never will.
        if (area->IsGlobalTransformKept()) {
            area->queryEntry_.dirtySlot = kClean;
        } else {
            area->queryEntry_.dirtySlot = static_cast<std::uint32_t>(kept);
            dirty_[kept++] = area;
        }
    }
    dirty_.resize(kept);
}

void AreaQueryIndex::Place(Area2D& area) {
    Entry& entry = area.queryEntry_;
    entry.shapes.clear();
    area.PlaceShapes(entry.shapes);
    Rect2 bounds;
    if (!grid_cells::BoundsOf(entry.shapes, bounds)) {
        Unplace(area);
        return;
    }
    entry.bounds = bounds;
    const grid_cells::CellRange cells = grid_cells::CellsOf(bounds);
    const bool large = cells.Count() > grid_cells::kMaxCellsPerArea;
    // Most moves stay inside the cells the area already covers.
    if (entry.inGrid && large == entry.large && (large || cells == entry.cells)) {
        entry.cells = cells;
        return;
    }
    Unplace(area);
    entry.inGrid = true;
    entry.large = large;
    entry.cells = cells;
    if (large) {
        entry.slots.resize(1);
        Insert(large_, area, entry.slots[0]);
        return;
    }
    entry.slots.resize(static_cast<std::size_t>(cells.Count()));
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x)
            Insert(Cell(x, y), area, entry.slots[CellOrdinal(cells, x, y)]);
    }
}

void AreaQueryIndex::Unplace(Area2D& area) {
    Entry& entry = area.queryEntry_;
    if (!entry.inGrid)
        return;
    entry.inGrid = false;
    if (entry.large) {
        Erase(large_, entry.slots[0], 0, 0);
        return;
    }
    for (int y = entry.cells.y0; y <= entry.cells.y1; ++y) {
        for (int x = entry.cells.x0; x <= entry.cells.x1; ++x)
            Erase(Cell(x, y), entry.slots[CellOrdinal(entry.cells, x, y)], x, y);
    }
}

void AreaQueryIndex::Insert(std::vector<Area2D*>& list, Area2D& area, std::uint32_t& slot) {
    slot = static_cast<std::uint32_t>(list.size());
    list.push_back(&area);
}

void AreaQueryIndex::Erase(std::vector<Area2D*>& list, std::uint32_t slot, int x, int y) {
    Area2D* last = list.back();
    list[slot] = last;
    list.pop_back();
    Entry& moved = last->queryEntry_;
    moved.slots[moved.large ? 0 : CellOrdinal(moved.cells, x, y)] = slot;
}

std::vector<Area2D*>& AreaQueryIndex::Cell(int x, int y) {
    return cells_[CellKey(x, y)];
}

void AreaQueryIndex::Query(const Area2D& detector, std::vector<Area2D*>& out) {
    out.clear();
    if (!detector.monitoring_ || detector.mask_ == 0)
        return;
    Refresh();
    const Entry& entry = detector.queryEntry_;
    if (!entry.inGrid)
        return;
    ++stamp_;
    const grid_cells::CellRange& cells = entry.cells;
    if (entry.large) {
        for (auto& [key, areas] : cells_) {
            for (Area2D* area : areas)
                Consider(area, detector, out);
        }
    } else {
        for (int y = cells.y0; y <= cells.y1; ++y) {
            for (int x = cells.x0; x <= cells.x1; ++x) {
                const auto it = cells_.find(CellKey(x, y));
                if (it == cells_.end())
                    continue;
                for (Area2D* area : it->second)
                    Consider(area, detector, out);
            }
        }
    }
    for (Area2D* area : large_)
        Consider(area, detector, out);
    std::sort(out.begin(), out.end(),
              [](const Area2D* a, const Area2D* b) { return a->physicsSeq_ < b->physicsSeq_; });
}

bool AreaQueryIndex::Overlaps(const Area2D& detector, const Area2D& other) {
    Refresh();
    const Entry& a = detector.queryEntry_;
    const Entry& b = other.queryEntry_;
    return a.inGrid && b.inGrid && a.bounds.Intersects(b.bounds) &&
           PlacedShape::AnyOverlap(a.shapes, b.shapes);
}

void AreaQueryIndex::Consider(Area2D* candidate, const Area2D& detector, std::vector<Area2D*>& out) {
    Entry& entry = candidate->queryEntry_;
    if (entry.stamp == stamp_)
        return;
    entry.stamp = stamp_;
    const Entry& own = detector.queryEntry_;
    if (detector.CanDetect(*candidate) && own.bounds.Intersects(entry.bounds) &&
        PlacedShape::AnyOverlap(own.shapes, entry.shapes)) {
        out.push_back(candidate);
    }
}

}  // namespace engine
