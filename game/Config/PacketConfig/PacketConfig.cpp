#include "game/Config/PacketConfig/PacketConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Config/CampNames/CampNames.h"

void PacketConfig::Read(const engine::JsonReader& reader) {
    reader.ReadEnum("itemType", itemType, kItemTypeNames);
    reader.Read("itemNum", itemNum);
    reader.Read("itemCost", itemCost);
    reader.Read("layoutTexture", layoutTexture);
    reader.Read("characterTexture", characterTexture);
    reader.Read("characterTextureOffset", characterTextureOffset);
    reader.Read("characterFlip", characterFlip);
    reader.Read("coldTime", coldTime);
    reader.Read("onceUse", onceUse);
    reader.Read("dieCold", dieCold);
    reader.Read("isButton", isButton);
    reader.ReadResource("packetCoverCheck", packetCoverCheck);
    reader.Read("characterRecordNum", characterRecordNum);
    reader.Read("allPlacePlant", allPlacePlant);
    reader.Read("carrayPlant", carrayPlant);
    reader.Read("characterScene", characterScene);
    reader.ReadEnum("characterCamp", characterCamp, kCampNames);
    reader.Read("carryType", carryType);
    reader.Read("surroundPlant", surroundPlant);
    reader.ReadList("characterEvent", characterEvent);
    reader.ReadList("buttonEvent", buttonEvent);
}

void PacketConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteEnum("itemType", itemType, kItemTypeNames);
    writer.Write("itemNum", itemNum);
    writer.Write("itemCost", itemCost);
    writer.Write("layoutTexture", layoutTexture);
    writer.Write("characterTexture", characterTexture);
    writer.Write("characterTextureOffset", characterTextureOffset);
    writer.Write("characterFlip", characterFlip);
    writer.Write("coldTime", coldTime);
    writer.Write("onceUse", onceUse);
    writer.Write("dieCold", dieCold);
    writer.Write("isButton", isButton);
    writer.WriteResource("packetCoverCheck", packetCoverCheck);
    writer.Write("characterRecordNum", characterRecordNum);
    writer.Write("allPlacePlant", allPlacePlant);
    writer.Write("carrayPlant", carrayPlant);
    writer.Write("characterScene", characterScene);
    writer.WriteEnum("characterCamp", characterCamp, kCampNames);
    writer.Write("carryType", carryType);
    writer.Write("surroundPlant", surroundPlant);
    writer.WriteList("characterEvent", characterEvent);
    writer.WriteList("buttonEvent", buttonEvent);
}

void PacketConfig::ExecuteCharacterEvent(BattleCharacter* character) const {
    for (const auto& event : characterEvent)
        event->Execute(character);
}

void PacketConfig::ExecuteButtonEvent() const {
    for (const auto& event : buttonEvent)
        event->Execute();
}

std::shared_ptr<engine::Resource> PacketConfig::Clone() const {
    return std::make_shared<PacketConfig>(*this);
}
