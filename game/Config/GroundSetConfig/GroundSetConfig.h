#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Resource.h"
#include "engine/core/Vector4i.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/PlantGridCellConfig/PlantGridCellConfig.h"

class PlantGridCell;

// A block of lawn cells that share one cell template (raised ground, water, fixed cells).
class GroundSetConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "GroundSetConfig";
    static constexpr int kGridMax = 20;

    // Cells from column x, row y to column z, row w, all inclusive; written as [x, y, z, w].
    using GridRange = engine::Vector4i;

    GridRange gridRange;
    std::shared_ptr<PlantGridCellConfig> cell = std::make_shared<PlantGridCellConfig>();

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    bool Covers(int column, int row) const;
    // Copies the template's height, movability and default carrier into a lawn cell.
    void CellSet(PlantGridCell& target) const;
    // Clamps every bound of the range into 0 .. 19.
    void Validate(ConfigReporter& reporter);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
