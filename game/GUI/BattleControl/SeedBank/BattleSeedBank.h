#pragma once

#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/SeedBankConfig/SeedBankConfig.h"

class BattlePacket;

// The battle's row of seed packets and the two counters that pay for them.
class BattleSeedBank : public engine::Node2D {
public:
    static constexpr int kStartSun = 50;
    static constexpr int kStartExp = 0;

    explicit BattleSeedBank(std::string name = "BattleSeedBank");

    int sunNum = kStartSun;
    int expNum = kStartExp;
    std::shared_ptr<SeedBankConfig> seedBankConfig;
    engine::NodeRef<BattlePacket> choosePacket;

    engine::Signal<BattlePacket*> packetChoose;
    engine::Signal<BattlePacket*> packetRelease;

    // A start value of -1 keeps the counter's own.
    void Init(std::shared_ptr<SeedBankConfig> config, int initSun = -1, int initExp = -1);
    void AddPacket(const std::shared_ptr<PacketConfig>& packetConfig);
    void PacketChoose(BattlePacket* packet);
    // Nothing happens without a chosen packet.
    void PacketRelease();
    void AddSun(int n);
    void AddExp(int n);
};
