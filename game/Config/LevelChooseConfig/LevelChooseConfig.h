#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resource.h"
#include "game/Config/BattleConfig/BattleConfig.h"

// One card of the level-choice screen.
class LevelChooseConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "LevelChooseConfig";

    std::shared_ptr<BattleConfig> battle;
    // Texture path of the card's picture.
    std::string image;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
