#pragma once

#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/PacketConfig/PacketConfig.h"

// One lawn cell: its ground height, its occupants and its tombstone. Slots are weak links and
// may still name a freed node, so every test here looks only at live ones.
class PlantGridCell {
public:
    // NOONE: a plant in the main or surround slot. Every other value names a kind of carrier
    // (on water, in a pot) and puts the plant in the carrier slot.
    enum class CARRY { NOONE = 0, WATER = 1, POT = 2 };

    // Height of the cell's ground in px; a plant standing here gets it as zCell.
    float z = 0.0f;
    engine::NodeRef<BattleCharacter> character;
    engine::NodeRef<BattleCharacter> characterCarry;
    engine::NodeRef<BattleCharacter> characterSurround;
    engine::NodeRef<engine::Node2D> tombstone;
    // Null, or the carrier planted under packets that need one.
    std::shared_ptr<PacketConfig> characterCarryDefaultPacket;
    bool canMove = true;

    // The cell's plants may be picked up by a player's cursor: canMove is set, something lives
    // here and no tombstone stands on it.
    bool CanMove() const;
    // Nothing lives here: no main, carried or surrounding character and no tombstone.
    bool CheckEmpty() const;
    // The live tombstone, or null.
    engine::Node2D* GetTombstone() const;
    // Whom an eater bites first: the surrounding character, then the main one, then the
    // carrier; null when none lives.
    BattleCharacter* GetEatFirst() const;
};
