#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/PacketConfig/PacketConfig.h"

class BattlePacket;

// One lawn cell: its ground height, its occupants and its tombstone. Slots are weak links and
// may still name a freed node, so every test here looks only at live ones; an occupant already
// destroyed (freed at the end of the frame) reads as none too, so a plant that replaces it
// sees a free slot at once.
class PlantGridCell {
public:
    // NOONE: a plant in the main or surround slot. Every other value names a kind of carrier
    // (on water, in a pot) and puts the plant in the carrier slot.
    enum class CARRY { NOONE = 0, WATER = 1, POT = 2 };
    // By number, as PacketConfig keeps carryType (this header includes that one).
    static constexpr std::array<std::pair<std::string_view, int>, 3> kCarryNames{{
        {"NOONE", static_cast<int>(CARRY::NOONE)},
        {"WATER", static_cast<int>(CARRY::WATER)},
        {"POT", static_cast<int>(CARRY::POT)},
    }};
    using Slot = engine::NodeRef<BattleCharacter>;
    // A surrounding plant stands this many px below the ground point, so it draws in front.
    static constexpr float kSurroundOffsetY = 1.0f;

    // Height of the cell's ground in px; a plant standing here gets it as zCell.
    float z = 0.0f;
    Slot character;
    Slot characterCarry;
    Slot characterSurround;
    engine::NodeRef<engine::Node2D> tombstone;
    // Null, or the carrier planted under packets that need one.
    std::shared_ptr<PacketConfig> characterCarryDefaultPacket;
    bool canMove = true;

    // The live occupant of a slot, or null.
    static BattleCharacter* Live(const Slot& slot);
    // A live plant marked as replaceable by the chosen packet.
    static bool IsCovered(const Slot& slot);

    // The cell's plants may be picked up by a player's cursor: canMove is set, something lives
    // here and no tombstone stands on it.
    bool CanMove() const;
    // Nothing lives here: no main, carried or surrounding character and no tombstone. A
    // tombstone occupies the cell: no second tombstone, no cursor step and no planting there.
    bool CheckEmpty() const;
    // The main or the carried character is marked as replaceable by the chosen packet.
    bool CanCover() const;
    // Whether the packet may be planted here: a place-anywhere packet always; any other never
    // on a tombstone, and only where its slot is free or holds a covered plant (a carrier also
    // needs the main slot free or covered, as it goes underneath); a surround slot must be free.
    bool CanPacketPlant(const BattlePacket* packet) const;
    // The slot a packet's character goes to; null for a place-anywhere packet, which is stored
    // in no cell.
    Slot* SlotFor(const PacketConfig& packet);
    const Slot* SlotFor(const PacketConfig& packet) const;
    // The live tombstone, or null.
    engine::Node2D* GetTombstone() const;
    // Whom an eater bites first: the surrounding character, then the main one, then the
    // carrier; null when none lives.
    BattleCharacter* GetEatFirst() const;

    // Hands this cell's live occupants (tombstone included) to `target` and gives them
    // `gridPos`; this cell keeps none of them. Their drawn place is left to MoveLerp or
    // CharacterReplace.
    void MoveCharacter(PlantGridCell& target, engine::Vector2i gridPos);
    // This cell has just been replaced by the battle's live cell at gridPos and has handed its
    // occupants over: they stand on the new ground at once (its height becomes their zCell).
    void CharacterReplace(engine::Vector2i gridPos);
    // Moves the occupants a fraction `weight` of the way toward `point` (a ground point) and
    // their cell height toward `height`, so what is drawn glides toward the raised point.
    void MoveLerp(float height, engine::Vector2 point, float weight);

private:
    static bool IsFreeOrCovered(const Slot& slot);
    static void GridPosSet(BattleCharacter& occupant, engine::Vector2i gridPos);
};
