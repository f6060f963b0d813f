/*
 * Declares a character event whose one setting is a duration. Execute() keeps nothing about its
 * target, so the same config can be applied to many characters in turn.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"

// Freezes one character's time (BattleCharacter::Stop) for `time` game seconds.
class CharacterEventStopConfig : public CharacterEventConfig {
public:
    static constexpr std::string_view kTypeName = "CharacterEventStopConfig";

    float time = 10.0f;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleCharacter* character) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
