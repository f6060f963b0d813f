#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resource.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"

// One zombie kind a small round may buy.
class SpawnConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "SpawnConfig";

    // The kind's name as the editor's catalogue gives it.
    std::string characterSpawnName;
    // Scene path of a BattleZombie.
    std::string characterSpawnScene;
    // Pick weight and point cost, at least 1.
    int weight = 1;
    // Lane 0 .. rows - 1, or -1 for a lane chosen at spawn.
    int line = -1;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // Clamps a weight below 1 to 1 and turns a lane outside the lawn into -1. Returns false
    // for a scene that cannot be built: such a spawn must be left out.
    bool Validate(ConfigReporter& reporter, int rows,
                  const ConfigReporter::SceneExists& sceneExists);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
