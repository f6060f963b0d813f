#pragma once

#include <vector>

#include "engine/core/Container.h"

namespace engine {

// Places its children in rows of `columns` cells, filling each row left to right. A column is
// as wide as its widest child, a row as tall as its tallest; every child fills its cell.
class GridContainer : public Container {
public:
    explicit GridContainer(std::string name = {}) : Container(std::move(name)) {}

    int GetColumns() const { return columns_; }
    // At least 1.
    void SetColumns(int columns);
    float GetHSeparation() const { return hSeparation_; }
    void SetHSeparation(float separation);
    float GetVSeparation() const { return vSeparation_; }
    void SetVSeparation(float separation);

protected:
    void SortChildren() override;
    Vector2 ComputeContentMinimumSize() const override;

private:
    // Fills the column widths and row heights; returns the number of laid-out children.
    int MeasureCells() const;

    int columns_ = 1;
    float hSeparation_ = 4.0f;
    float vSeparation_ = 4.0f;
    mutable std::vector<float> columnWidths_;
    mutable std::vector<float> rowHeights_;
};

}  // namespace engine
