#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Control.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/PacketConfig/PacketConfig.h"

class BattleSeedBank;

// One seed packet of the bank: shows its price, is chosen by a click and, once the lawn has
// planted its character, pays and cools down.
class BattlePacket : public engine::Control {
public:
    static constexpr std::string_view kScenePath = "Prefab/GUI/Packet/BattlePacket";

    explicit BattlePacket(std::string name = "BattlePacket");

    std::shared_ptr<PacketConfig> config;
    bool used = false;
    bool isChoose = false;
    PacketConfig::ITEMTYPE itemType = PacketConfig::ITEMTYPE::SUN;
    int itemNum = 50;
    BattleSeedBank* seedBank = nullptr;
    engine::NodeRef<BattleCharacter> checkCharacter;

    engine::Signal<BattlePacket*> choose;

    void Init(std::shared_ptr<PacketConfig> packetConfig, BattleSeedBank* bank);
    // The lawn planted `character` from this packet.
    void Use(BattleCharacter* character);
    void Release();
};
