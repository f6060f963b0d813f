/*
 * Decides what may be planted, picked up or bitten on one lawn cell, and carries its occupants to
 * another cell. Occupancy is read through LiveNode, so a link to a node queued for deletion counts
 * as empty. SlotFor picks the slot for a packet, and CanPacketPlant builds on its answer. A move
 * takes two steps: MoveCharacter relinks the occupants and their grid position, then
 * CharacterReplace sets their height at once or MoveLerp brings place and height over gradually.
 */
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

#include <utility>

#include "engine/core/Node.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"

namespace {

template <class T>
T* LiveNode(const engine::NodeRef<T>& ref) {
    T* node = ref.Get();
    return node && !node->IsQueuedForDeletion() ? node : nullptr;
}

}  // namespace

BattleCharacter* PlantGridCell::Live(const Slot& slot) {
    return LiveNode(slot);
}

bool PlantGridCell::IsCovered(const Slot& slot) {
    // The cast gives null both for an empty slot and for an occupant that is no BattlePlant, so
    // neither counts as covered.
    const auto* plant = dynamic_cast<const BattlePlant*>(Live(slot));
    return plant && plant->cover;
}

bool PlantGridCell::IsFreeOrCovered(const Slot& slot) {
    return !Live(slot) || IsCovered(slot);
}

bool PlantGridCell::CanMove() const {
    return canMove && !CheckEmpty() && !GetTombstone();
}

bool PlantGridCell::CheckEmpty() const {
    return !Live(character) && !Live(characterCarry) && !Live(characterSurround) && !GetTombstone();
}

bool PlantGridCell::CanCover() const {
    return IsCovered(character) || IsCovered(characterCarry);
}

bool PlantGridCell::CanPacketPlant(const BattlePacket* packet) const {
    if (!packet || !packet->config)
        return false;
    const Slot* slot = SlotFor(*packet->config);
    // A packet without a slot passes ahead of the tombstone test, because it takes no place in the
    // cell.
    if (!slot)
        return true;
    if (GetTombstone())
        return false;
    // Planting replaces covered main and carried characters only, never a surrounding one.
    if (slot == &characterSurround)
        return !Live(characterSurround);
    return IsFreeOrCovered(*slot) && (slot != &characterCarry || IsFreeOrCovered(character));
}

PlantGridCell::Slot* PlantGridCell::SlotFor(const PacketConfig& packet) {
    // Casting const away is valid because the cell itself is not const in this overload.
    return const_cast<Slot*>(std::as_const(*this).SlotFor(packet));
}

const PlantGridCell::Slot* PlantGridCell::SlotFor(const PacketConfig& packet) const {
    // The carrier test comes first, so a packet with a carryType other than NOONE gets the carrier
    // slot even if allPlacePlant is set too.
    if (static_cast<CARRY>(packet.carryType) != CARRY::NOONE)
        return &characterCarry;
    if (packet.allPlacePlant)
        return nullptr;
    return packet.surroundPlant ? &characterSurround : &character;
}

engine::Node2D* PlantGridCell::GetTombstone() const {
    return LiveNode(tombstone);
}

BattleCharacter* PlantGridCell::GetEatFirst() const {
    if (BattleCharacter* surround = Live(characterSurround))
        return surround;
    if (BattleCharacter* main = Live(character))
        return main;
    return Live(characterCarry);
}

void PlantGridCell::GridPosSet(BattleCharacter& occupant, engine::Vector2i gridPos) {
    if (auto* plant = dynamic_cast<BattlePlant*>(&occupant))
        plant->SetGridPos(gridPos);
    else
        occupant.gridPos = gridPos;
}

void PlantGridCell::MoveCharacter(PlantGridCell& target, engine::Vector2i gridPos) {
    // Without this return each slot would be assigned to itself and then reset, and the cell would
    // lose its occupants.
    if (&target == this)
        return;
    for (Slot PlantGridCell::*slot : {&PlantGridCell::character, &PlantGridCell::characterCarry,
                                      &PlantGridCell::characterSurround}) {
        // Only a live occupant overwrites the target's slot; where this cell has none, the target
        // keeps its own link.
        if (BattleCharacter* occupant = Live(this->*slot)) {
            GridPosSet(*occupant, gridPos);
            target.*slot = occupant;
        }
        (this->*slot).Reset();
    }
    if (engine::Node2D* stone = GetTombstone()) {
        if (auto* grave = dynamic_cast<Tombstone*>(stone))
            grave->gridPos = gridPos;
        target.tombstone = stone;
    }
    tombstone.Reset();
}

void PlantGridCell::CharacterReplace(engine::Vector2i gridPos) {
    // The occupants are looked up in the battle's live cell, not in this one, so MoveCharacter
    // must have handed them over first.
    const PlantGridCell& replacement = BattleManager::Get().GetGridCell(gridPos);
    for (const Slot* slot :
         {&replacement.character, &replacement.characterCarry, &replacement.characterSurround}) {
        if (BattleCharacter* occupant = Live(*slot))
            occupant->zCell = replacement.z;
    }
}

void PlantGridCell::MoveLerp(float height, engine::Vector2 point, float weight) {
    const auto glide = [&](const Slot& slot, engine::Vector2 to) {
        BattleCharacter* occupant = Live(slot);
        if (!occupant)
            return;
        const engine::Vector2 from = occupant->GetGlobalPosition();
        occupant->SetGlobalPosition(from + (to - from) * weight);
        // Each call covers the same share of what is left: from 0 toward a height of 20 at weight
        // 0.25, zCell becomes 5, then 8.75.
        occupant->zCell += (height - occupant->zCell) * weight;
    };
    glide(characterCarry, point);
    glide(character, point);
    glide(characterSurround, point + engine::Vector2{0.0f, kSurroundOffsetY});
}
