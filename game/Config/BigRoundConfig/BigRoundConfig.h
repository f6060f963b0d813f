#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "game/Config/SmallRoundConfig/SmallRoundConfig.h"

// One flag of the flag meter: small rounds in play order, the last being the huge wave.
class BigRoundConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "BigRoundConfig";

    std::vector<std::shared_ptr<SmallRoundConfig>> smallRound;
    // Seconds: the huge-wave tip comes minTime before the huge wave, maxTime is its full wait.
    float minTime = 5.0f;
    float maxTime = 30.0f;
    // Kept for the editor; the battle runs none of them.
    std::vector<std::shared_ptr<LevelEventConfig>> event;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // Validates every small round. Returns false when none is left: the big round must be left
    // out.
    bool Validate(ConfigReporter& reporter, int rows,
                  const ConfigReporter::SceneExists& sceneExists);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
