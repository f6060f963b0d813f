#include "engine/core/AreaQueryIndex.h"

#include <algorithm>

#include "engine/core/Area2D.h"
#include "engine/core/GridCells.h"

namespace engine {

namespace {

std::uint64_t CellKey(int x, int y) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

void SwapRemove(std::vector<Area2D*>& areas, Area2D* area) {
    const auto it = std::find(areas.begin(), areas.end(), area);
    if (it == areas.end())
        return;
    *it = areas.back();
    areas.pop_back();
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
    placed_.clear();
    area.PlaceShapes(placed_);
    Rect2 bounds;
    if (!grid_cells::BoundsOf(placed_, bounds)) {
        Unplace(area);
        return;
    }
    entry.bounds = bounds;
    const grid_cells::CellRange cells = grid_cells::CellsOf(bounds);
    const bool large = cells.Count() > grid_cells::kMaxCellsPerArea;
    const grid_cells::CellRange old{entry.cellX0, entry.cellY0, entry.cellX1, entry.cellY1};
    if (entry.inGrid && large == entry.large && (large || cells == old))
        return;
    Unplace(area);
    entry.inGrid = true;
    entry.large = large;
    if (large) {
        large_.push_back(&area);
        return;
    }
    entry.cellX0 = cells.x0;
    entry.cellY0 = cells.y0;
    entry.cellX1 = cells.x1;
    entry.cellY1 = cells.y1;
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x)
            Cell(x, y).push_back(&area);
    }
}

void AreaQueryIndex::Unplace(Area2D& area) {
    Entry& entry = area.queryEntry_;
    if (!entry.inGrid)
        return;
    entry.inGrid = false;
    if (entry.large) {
        SwapRemove(large_, &area);
        return;
    }
    for (int y = entry.cellY0; y <= entry.cellY1; ++y) {
        for (int x = entry.cellX0; x <= entry.cellX1; ++x)
            SwapRemove(Cell(x, y), &area);
    }
}

std::vector<Area2D*>& AreaQueryIndex::Cell(int x, int y) {
    return cells_[CellKey(x, y)];
}

void AreaQueryIndex::Query(const Area2D& detector, std::vector<Area2D*>& out) {
    out.clear();
    if (!detector.monitoring_ || detector.mask_ == 0)
        return;
    Refresh();
    detectorShapes_.clear();
    detector.PlaceShapes(detectorShapes_);
    Rect2 bounds;
    if (!grid_cells::BoundsOf(detectorShapes_, bounds))
        return;
    ++stamp_;
    const grid_cells::CellRange cells = grid_cells::CellsOf(bounds);
    if (cells.Count() > grid_cells::kMaxCellsPerArea) {
        for (auto& [key, areas] : cells_) {
            for (Area2D* area : areas)
                Consider(area, detector, bounds, out);
        }
    } else {
        for (int y = cells.y0; y <= cells.y1; ++y) {
            for (int x = cells.x0; x <= cells.x1; ++x) {
                const auto it = cells_.find(CellKey(x, y));
                if (it == cells_.end())
                    continue;
                for (Area2D* area : it->second)
                    Consider(area, detector, bounds, out);
            }
        }
    }
    for (Area2D* area : large_)
        Consider(area, detector, bounds, out);
    std::sort(out.begin(), out.end(),
              [](const Area2D* a, const Area2D* b) { return a->physicsSeq_ < b->physicsSeq_; });
}

void AreaQueryIndex::Consider(Area2D* candidate, const Area2D& detector, const Rect2& bounds,
                              std::vector<Area2D*>& out) {
    Entry& entry = candidate->queryEntry_;
    if (entry.stamp == stamp_)
        return;
    entry.stamp = stamp_;
    if (!detector.CanDetect(*candidate) || !bounds.Intersects(entry.bounds))
        return;
    candidateShapes_.clear();
    candidate->PlaceShapes(candidateShapes_);
    if (PlacedShape::AnyOverlap(detectorShapes_, candidateShapes_))
        out.push_back(candidate);
}

}  // namespace engine
