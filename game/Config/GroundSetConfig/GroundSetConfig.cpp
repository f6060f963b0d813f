/*
 * Describes a block of lawn cells: Covers tests membership, CellSet copies the shared template
 * into a cell, and Validate repairs the range and template after loading.
 */
#include "game/Config/GroundSetConfig/GroundSetConfig.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

namespace {

std::string ToText(const GroundSetConfig::GridRange& range) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string text(1, '[');
    // The size is 1 before the first value, which therefore gets no comma.
    for (const int value : {range.x, range.y, range.z, range.w})
        text.append(text.size() > 1 ? ", " : "").append(std::to_string(value));
    return text.append(1, ']');
}

}  // namespace

void GroundSetConfig::Fields(engine::FieldVisitor& visit) {
    visit("gridRange", gridRange, {.min = 0, .max = kGridMax - 1});
    visit("cell", cell);
}

bool GroundSetConfig::Covers(int column, int row) const {
    // With [2, 0, 4, 1], columns 2 to 4 of rows 0 and 1 match; a range whose end lies before its
    // start covers nothing.
    return column >= gridRange.x && column <= gridRange.z && row >= gridRange.y &&
           row <= gridRange.w;
}

// Does not test Covers; that is up to the caller. Without a template the target keeps its values.
void GroundSetConfig::CellSet(PlantGridCell& target) const {
    if (!cell)
        return;
    target.z = cell->z;
    target.canMove = cell->canMove;
    target.characterCarryDefaultPacket = cell->characterCarryDefaultPacket;
}

void GroundSetConfig::Validate(ConfigReporter& reporter) {
    // Each bound is clamped alone: [0, 0, 25, 4] becomes [0, 0, 19, 4], and start and end are not
    // swapped.
    const GridRange clamped{
        std::clamp(gridRange.x, 0, kGridMax - 1), std::clamp(gridRange.y, 0, kGridMax - 1),
        std::clamp(gridRange.z, 0, kGridMax - 1), std::clamp(gridRange.w, 0, kGridMax - 1)};
    if (clamped != gridRange) {
        reporter.Report("gridRange", "expected bounds within 0 to " + std::to_string(kGridMax - 1) +
                                         ", got " + ToText(gridRange) + "; clamped to " +
                                         ToText(clamped));
        gridRange = clamped;
    }
    if (!cell) {
        reporter.Report("cell", "expected a PlantGridCellConfig; a plain cell used");
        cell = std::make_shared<PlantGridCellConfig>();
    }
}

std::shared_ptr<engine::Resource> GroundSetConfig::Clone() const {
    return std::make_shared<GroundSetConfig>(*this);
}
