/*
 * Describes a seed packet's data to a field visitor, key by key, and runs its two event lists.
 * Both lists run in stored order, so a later event sees what an earlier one did; one list is
 * handed a character, the other takes no argument.
 */
#include "game/Config/PacketConfig/PacketConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/Config/CampNames/CampNames.h"
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

using engine::FieldInfo;

// The keys are strings of their own, so renaming a member leaves its key unchanged.
void PacketConfig::Fields(engine::FieldVisitor& visit) {
    visit("itemType", itemType, kItemTypeNames);
    visit("itemNum", itemNum, {.min = 0});
    visit("itemCost", itemCost);
    visit("layoutTexture", layoutTexture, {.kind = FieldInfo::Picture});
    visit("characterTexture", characterTexture, {.kind = FieldInfo::Picture});
    visit("characterTextureOffset", characterTextureOffset);
    visit("characterFlip", characterFlip);
    visit("coldTime", coldTime, {.min = 0});
    visit("onceUse", onceUse);
    visit("dieCold", dieCold);
    visit("isButton", isButton);
    visit("packetCoverCheck", packetCoverCheck);
    visit("characterRecordNum", characterRecordNum);
    visit("allPlacePlant", allPlacePlant);
    visit("carrayPlant", carrayPlant);
    visit("characterScene", characterScene, {.kind = FieldInfo::Scene});
    visit("characterCamp", characterCamp, kCampNames);
    visit("carryType", carryType, PlantGridCell::kCarryNames, {.enumNumbers = true});
    visit("surroundPlant", surroundPlant);
    visit("characterEvent", characterEvent);
    visit("buttonEvent", buttonEvent);
}

// Entries must not be null. The method can be const although Execute is not, because constness
// stops at the shared pointers.
void PacketConfig::ExecuteCharacterEvent(BattleCharacter* character) const {
    for (const auto& event : characterEvent)
        event->Execute(character);
}

void PacketConfig::ExecuteButtonEvent() const {
    for (const auto& event : buttonEvent)
        event->Execute();
}

// The copy has its own lists but points to the same event and cover-check objects.
std::shared_ptr<engine::Resource> PacketConfig::Clone() const {
    return std::make_shared<PacketConfig>(*this);
}
