/*
 * Applies a charm to a character if it is a zombie that can still take one; the event has no
 * fields to visit.
 */
#include "game/Character/CharacterEventCharmConfig/CharacterEventCharmConfig.h"

#include "game/Character/BattleZombie/BattleZombie.h"

void CharacterEventCharmConfig::Fields(engine::FieldVisitor& /*visit*/) {}

void CharacterEventCharmConfig::Execute(BattleCharacter* character) {
    // The cast gives null for a null character as well as for a plant, so one test covers both.
    auto* zombie = dynamic_cast<BattleZombie*>(character);
    if (zombie && !zombie->IsDestroyed() && !zombie->charm)
        zombie->Charm();
}

std::shared_ptr<engine::Resource> CharacterEventCharmConfig::Clone() const {
    return std::make_shared<CharacterEventCharmConfig>(*this);
}
