#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"

#include "game/GUI/Packet/BattlePacket/BattlePacket.h"

BattleSeedBank::BattleSeedBank(std::string name) : engine::Node2D(std::move(name)) {}

void BattleSeedBank::Init(std::shared_ptr<SeedBankConfig> config, int initSun, int initExp) {
    seedBankConfig = std::move(config);
    if (initSun != -1)
        sunNum = initSun;
    if (initExp != -1)
        expNum = initExp;
}

void BattleSeedBank::AddPacket(const std::shared_ptr<PacketConfig>& /*packetConfig*/) {}

void BattleSeedBank::PacketChoose(BattlePacket* packet) {
    packetChoose.Emit(packet);
    choosePacket = packet;
}

void BattleSeedBank::PacketRelease() {
    if (!choosePacket)
        return;
    BattlePacket* packet = choosePacket.Get();
    choosePacket = nullptr;
    packetRelease.Emit(packet);
    packet->Release();
}

void BattleSeedBank::AddSun(int n) {
    sunNum += n;
}

void BattleSeedBank::AddExp(int n) {
    expNum += n;
}
