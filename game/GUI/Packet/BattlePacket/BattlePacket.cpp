#include "game/GUI/Packet/BattlePacket/BattlePacket.h"

BattlePacket::BattlePacket(std::string name) : engine::Control(std::move(name)) {}

void BattlePacket::Init(std::shared_ptr<PacketConfig> packetConfig, BattleSeedBank* bank) {
    config = std::move(packetConfig);
    seedBank = bank;
    if (config) {
        itemType = config->itemType;
        itemNum = config->itemNum;
    }
}

void BattlePacket::Use(BattleCharacter* character) {
    if (config && config->dieCold)
        checkCharacter = character;
    isChoose = false;
    used = true;
}

void BattlePacket::Release() {
    isChoose = false;
}
