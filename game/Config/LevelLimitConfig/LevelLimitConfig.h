#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resource.h"

// A cap on something the player may add during a battle. "PlantNum" caps the plants that
// count (those whose packet has characterRecordNum set). A battle works on copies, so a limit
// changed by an event never reaches the level's file.
class LevelLimitConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "LevelLimitConfig";
    static constexpr std::string_view kPlantNum = "PlantNum";

    std::string limitName = std::string(kPlantNum);
    // The most that may be present at once.
    int limitNum = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    // True when n more may be added to what the running battle already has. A name the game
    // does not count never stops anything.
    bool LimitTest(int n) const;
    // The same test against a given count of what is already present.
    bool LimitTest(int n, int present) const;
    // Merges another limit of the same name: the stricter (smaller) cap wins, so a debuff can
    // only tighten a level's limit. A limit of another name is ignored.
    void LimitChange(const LevelLimitConfig& other);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
