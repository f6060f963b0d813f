/*
 * Sends a fixed amount of damage through the target's CharacterInstance, then removes the target
 * if the type asks for it.
 */
#include "game/Character/CharacterEventDestroyConfig/CharacterEventDestroyConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void CharacterEventDestroyConfig::Fields(engine::FieldVisitor& visit) {
    visit("destoryType", type, kDestoryTypeNames);
    visit("num", num);
}

void CharacterEventDestroyConfig::Execute(BattleCharacter* target) {
    if (!target || !target->instance || target->IsDestroyed())
        return;
    target->instance->HpDecrease(num);
    // Health is read after the damage, so armour that absorbs the hit saves the character, while
    // one already at 0 is removed too.
    if (type == DESTORYTYPE::FLASTER && target->instance->hp <= 0.0f)
        target->Destroy();
}

std::shared_ptr<engine::Resource> CharacterEventDestroyConfig::Clone() const {
    return std::make_shared<CharacterEventDestroyConfig>(*this);
}
