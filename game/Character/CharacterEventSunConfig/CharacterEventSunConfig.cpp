/*
 * Asks the battle for a sun of the configured value and moves it to the character's global
 * position.
 */
#include "game/Character/CharacterEventSunConfig/CharacterEventSunConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/BattleManager/BattleManager.h"

void CharacterEventSunConfig::Fields(engine::FieldVisitor& visit) {
    visit("num", num, {.min = 0});
}

void CharacterEventSunConfig::Execute(BattleCharacter* character) {
    // Tested before CreateSun(), so that no sun is made without a place to put it.
    if (!character)
        return;
    if (BattleSun* sun = BattleManager::Get().CreateSun(num))
        sun->SetGlobalPosition(character->GetGlobalPosition());
}

std::shared_ptr<engine::Resource> CharacterEventSunConfig::Clone() const {
    return std::make_shared<CharacterEventSunConfig>(*this);
}
