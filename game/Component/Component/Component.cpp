#include "game/Component/Component/Component.h"

#include "game/Character/BattleCharacter/BattleCharacter.h"

void Component::Ready() {
    // The parent owns this node, so it outlives every use of these pointers.
    owner_ = dynamic_cast<engine::Node2D*>(GetParent());
    ownerCharacter_ = dynamic_cast<BattleCharacter*>(owner_);
    ComponentReady();
}
