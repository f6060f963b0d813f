#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"

// A handicap the player may choose before a battle; clearing a level with it sets its save key.
class LevelDebuffConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "LevelDebuffConfig";

    std::vector<std::shared_ptr<LevelEventConfig>> levelEvent;
    std::string saveKey;
    std::string debuffName;
    // Texture path of the debuff button's picture.
    std::string texture;
    std::string describe;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
