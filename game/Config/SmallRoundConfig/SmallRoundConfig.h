#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "game/Config/SpawnConfig/SpawnConfig.h"

// One wave: adds its points to the budget, which buys from its spawn list.
class SmallRoundConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "SmallRoundConfig";

    int point = 0;
    std::vector<std::shared_ptr<SpawnConfig>> spawn;
    // Seconds: the shortest wait (when the field is empty) and the full wait before this wave.
    float minTime = 5.0f;
    float maxTime = 25.0f;
    // Kept for the editor; the battle runs none of them.
    std::vector<std::shared_ptr<LevelEventConfig>> event;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // Validates every spawn and leaves out those whose scene is unknown.
    void Validate(ConfigReporter& reporter, int rows,
                  const ConfigReporter::SceneExists& sceneExists);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
