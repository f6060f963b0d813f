#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Resource.h"
#include "engine/core/Vector2.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "game/Config/PacketCoverCheckConfig/PacketCoverCheckConfig.h"
#include "game/Config/PacketEventConfig/PacketEventConfig.h"

// A seed packet: what it costs, how it cools down, and the character it plants.
class PacketConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "PacketConfig";

    // The counter that pays.
    enum class ITEMTYPE { SUN, EXP };
    static constexpr std::array<std::pair<std::string_view, ITEMTYPE>, 2> kItemTypeNames{{
        {"SUN", ITEMTYPE::SUN},
        {"EXP", ITEMTYPE::EXP},
    }};

    ITEMTYPE itemType = ITEMTYPE::SUN;
    int itemNum = 50;
    bool itemCost = true;
    // Texture paths of the card and of the plant drawn on it.
    std::string layoutTexture;
    std::string characterTexture;
    // Pixels the ghost picture is moved by.
    engine::Vector2 characterTextureOffset;
    bool characterFlip = false;
    // Cooldown seconds; 0 means none.
    float coldTime = 7.5f;
    bool onceUse = false;
    bool dieCold = false;
    bool isButton = false;
    // Null, or the test of which characters this packet may replace.
    std::shared_ptr<PacketCoverCheckConfig> packetCoverCheck;
    bool characterRecordNum = true;
    bool allPlacePlant = false;
    bool carrayPlant = false;
    // Scene path of the planted character.
    std::string characterScene;
    BattleCharacter::CAMP characterCamp = BattleCharacter::CAMP::PLANT;
    // A PlantGridCell::CARRY value, kept as its number: the cell's header already includes
    // this one. Written by name; a file may give the name or the number.
    int carryType = 0;
    bool surroundPlant = false;
    // Run on the character just planted.
    std::vector<std::shared_ptr<PacketEventConfig>> characterEvent;
    // Run when a button packet is pressed.
    std::vector<std::shared_ptr<LevelEventConfig>> buttonEvent;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void ExecuteCharacterEvent(BattleCharacter* character) const;
    void ExecuteButtonEvent() const;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
