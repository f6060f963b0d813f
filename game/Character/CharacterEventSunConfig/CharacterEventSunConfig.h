#pragma once

#include <memory>
#include <string_view>

#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"

// Leaves a sun worth `num` where one character stands (BattleManager::CreateSun); nothing
// without a battle.
class CharacterEventSunConfig : public CharacterEventConfig {
public:
    static constexpr std::string_view kTypeName = "CharacterEventSunConfig";

    float num = 25.0f;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleCharacter* character) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
