#pragma once

#include <memory>
#include <string_view>

#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"

// Turns one zombie to the other side (BattleZombie::Charm); plants and zombies already charmed
// stay as they are.
class CharacterEventCharmConfig : public CharacterEventConfig {
public:
    static constexpr std::string_view kTypeName = "CharacterEventCharmConfig";

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleCharacter* character) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
