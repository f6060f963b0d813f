/*
 * Gives the lawn settings to the field visitor and brings them into range after loading. Validate
 * fixes the grid size first, then lets each ground set check itself, with the reporter naming the
 * list entry at fault.
 */
#include "game/Config/BackgroundConfig/BackgroundConfig.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"

using engine::FieldInfo;

namespace {

std::string ToText(engine::Vector2i value) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string text(1, '(');
    text.append(std::to_string(value.x)).append(", ").append(std::to_string(value.y));
    return text.append(1, ')');
}

}  // namespace

void BackgroundConfig::Fields(engine::FieldVisitor& visit) {
    visit("image", image, {.kind = FieldInfo::Picture});
    visit("beginPos", beginPos);
    visit("gridNum", gridNum, {.min = 1, .max = 20});
    visit("gridSize", gridSize, {.min = 0});
    visit("groundSet", groundSet);
}

void BackgroundConfig::Validate(ConfigReporter& reporter) {
    constexpr int kMax = GroundSetConfig::kGridMax;
    const engine::Vector2i clamped{std::clamp(gridNum.x, 1, kMax), std::clamp(gridNum.y, 1, kMax)};
    if (clamped != gridNum) {
        // Reported before the assignment, so the message still shows the loaded value: (0, 25) is
        // clamped to (1, 20).
        reporter.Report("gridNum", "expected 1 to " + std::to_string(kMax) +
                                       " columns and rows, got " + ToText(gridNum) +
                                       "; clamped to " + ToText(clamped));
        gridNum = clamped;
    }
    reporter.Filter(groundSet, "groundSet", [&](GroundSetConfig& entry) {
        entry.Validate(reporter);
        // Keeps every checked entry: only null ones leave the list, through Filter itself.
        return true;
    });
}

std::shared_ptr<engine::Resource> BackgroundConfig::Clone() const {
    return std::make_shared<BackgroundConfig>(*this);
}
