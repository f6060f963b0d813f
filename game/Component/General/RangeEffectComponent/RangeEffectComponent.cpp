/*
 * Execute picks the targets by camp and reach, then goes through ExecuteArray, which turns them
 * into weak references for ExecuteTargets to run the events on.
 */
#include "game/Component/General/RangeEffectComponent/RangeEffectComponent.h"

#include "game/BattleManager/BattleManager.h"

int RangeEffectComponent::Execute() {
    const BattleCharacter* owner = GetOwnerCharacter();
    if (!owner)
        return 0;
    BattleManager& battle = BattleManager::Get();
    const std::vector<BattleCharacter*> targets =
        checkGround ? battle.GetTargetCharacter(owner->camp, checkAll)
                    : battle.GetTargetCharacterFromArea(owner->camp, checkArea.Get(), checkAll);
    return ExecuteArray(targets);
}

void RangeEffectComponent::ExecuteTargets(
    const std::vector<engine::NodeRef<BattleCharacter>>& targets) {
    for (const std::shared_ptr<CharacterEventConfig>& event : eventList) {
        if (!event)
            continue;
        for (const engine::NodeRef<BattleCharacter>& target : targets) {
            // Read anew for each event: a target freed by the first is skipped by the second, yet
            // still counts in the number ExecuteArray returns.
            if (BattleCharacter* character = target.Get())
                event->Execute(character);
        }
    }
}
