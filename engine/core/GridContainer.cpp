/*
 * Lays children out row by row in cells sized by their minimum sizes. Sorting and the minimum size
 * computation both begin with MeasureCells, which rebuilds the shared width and height vectors, so
 * neither relies on sizes left from an earlier pass. Both count children through
 * ForEachLaidOutChild, so an index means the same cell in each.
 */
#include "engine/core/GridContainer.h"

#include <algorithm>
#include <numeric>

namespace engine {

void GridContainer::SetColumns(int columns) {
    // MeasureCells and SortChildren divide by this value, so it must not reach 0.
    columns_ = std::max(columns, 1);
    QueueSort();
}

void GridContainer::SetHSeparation(float separation) {
    hSeparation_ = separation;
    QueueSort();
}

void GridContainer::SetVSeparation(float separation) {
    vSeparation_ = separation;
    QueueSort();
}

int GridContainer::MeasureCells() const {
    columnWidths_.assign(static_cast<std::size_t>(columns_), 0.0f);
    rowHeights_.clear();
    int index = 0;
    ForEachLaidOutChild([&](Control& child) {
        const Vector2 minimum = child.GetMinimumSize();
        const auto column = static_cast<std::size_t>(index % columns_);
        const auto row = static_cast<std::size_t>(index / columns_);
        // Children arrive in index order, so a new row is always the next one: with 3 columns,
        // child 3 opens row 1.
        if (row == rowHeights_.size()) rowHeights_.push_back(0.0f);
        columnWidths_[column] = std::max(columnWidths_[column], minimum.x);
        rowHeights_[row] = std::max(rowHeights_[row], minimum.y);
        ++index;
    });
    return index;
}

void GridContainer::SortChildren() {
    MeasureCells();
    int index = 0;
    float y = 0.0f;
    float x = 0.0f;
    ForEachLaidOutChild([&](Control& child) {
        const auto column = static_cast<std::size_t>(index % columns_);
        const auto row = static_cast<std::size_t>(index / columns_);
        if (column == 0) x = 0.0f;
        FitChildInRect(child, {x, y, columnWidths_[column], rowHeights_[row]});
        x += columnWidths_[column] + hSeparation_;
        if (column + 1 == columnWidths_.size()) y += rowHeights_[row] + vSeparation_;
        ++index;
    });
}

Vector2 GridContainer::ComputeContentMinimumSize() const {
    const int count = MeasureCells();
    // Without this, rowHeights_.size() - 1 would wrap around on an empty vector.
    if (count == 0) return {};
    // Columns no child reaches add no gap: 2 children in 5 columns count one separation, not four.
    const int usedColumns = std::min(count, columns_);
    const float width =
        std::accumulate(columnWidths_.begin(), columnWidths_.begin() + usedColumns, 0.0f) +
        hSeparation_ * static_cast<float>(usedColumns - 1);
    const float height = std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0.0f) +
                         vSeparation_ * static_cast<float>(rowHeights_.size() - 1);
    return {width, height};
}

}  // namespace engine
