#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

#include "engine/core/Node.h"

bool PlantGridCell::CanMove() const {
    return canMove && !CheckEmpty() && !GetTombstone();
}

bool PlantGridCell::CheckEmpty() const {
    return !character && !characterCarry && !characterSurround && !tombstone;
}

engine::Node2D* PlantGridCell::GetTombstone() const {
    return tombstone.Get();
}

BattleCharacter* PlantGridCell::GetEatFirst() const {
    if (BattleCharacter* surround = characterSurround.Get())
        return surround;
    if (BattleCharacter* main = character.Get())
        return main;
    return characterCarry.Get();
}
