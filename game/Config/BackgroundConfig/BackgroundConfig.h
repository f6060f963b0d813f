#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/GroundSetConfig/GroundSetConfig.h"

// The battle's picture and the lawn laid over it.
class BackgroundConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "BackgroundConfig";

    // Texture path of the background picture.
    std::string image;
    // Pixels: the lawn's top-left corner.
    engine::Vector2 beginPos{256.0f, 80.0f};
    // Columns x rows, at most 20 x 20; the rows are the spawn lanes.
    engine::Vector2i gridNum{9, 5};
    // Pixels: one cell.
    engine::Vector2 gridSize{80.0f, 95.0f};
    std::vector<std::shared_ptr<GroundSetConfig>> groundSet;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // Clamps gridNum into 1 .. 20 per side and validates every ground set.
    void Validate(ConfigReporter& reporter);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
