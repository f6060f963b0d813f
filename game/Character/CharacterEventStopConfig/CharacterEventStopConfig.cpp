/*
 * Passes a configured duration to the target's Stop(), skipping a null or destroyed character.
 */
#include "game/Character/CharacterEventStopConfig/CharacterEventStopConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void CharacterEventStopConfig::Fields(engine::FieldVisitor& visit) {
    // The lower bound of 0 is declared to the visitor; Execute() passes time on without checking
    // it.
    visit("time", time, {.min = 0});
}

void CharacterEventStopConfig::Execute(BattleCharacter* character) {
    if (character && !character->IsDestroyed())
        character->Stop(time);
}

std::shared_ptr<engine::Resource> CharacterEventStopConfig::Clone() const {
    return std::make_shared<CharacterEventStopConfig>(*this);
}
