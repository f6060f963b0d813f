#pragma once

#include <memory>
#include <string>

#include "engine/core/HBoxContainer.h"
#include "engine/core/Label.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Panel.h"
#include "engine/core/Signal.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/SeedBankConfig/SeedBankConfig.h"

class BattlePacket;

// The battle's row of seed packets and the two counters that pay for them. At most one packet
// is chosen; a "Press" or "Release" in a frame with a chosen packet releases it. The lawn
// updates before the bank, so a "Press" over the lawn plants first and then releases.
class BattleSeedBank : public engine::Node2D {
public:
    static constexpr int kStartSun = 50;
    static constexpr int kStartExp = 0;
    // Where the sun icon sits: where a collected sun flies (BattleSun::kCounterScreenPos).
    static constexpr engine::Vector2 kSunIconCenter{40.0f, 40.0f};

    explicit BattleSeedBank(std::string name = "BattleSeedBank");

    int sunNum = kStartSun;
    int expNum = kStartExp;
    std::shared_ptr<SeedBankConfig> seedBankConfig;
    engine::NodeRef<BattlePacket> choosePacket;

    engine::HBoxContainer* packetContainer = nullptr;
    engine::Label* sunLabel = nullptr;
    engine::Panel* expBox = nullptr;
    engine::Label* expLabel = nullptr;

    engine::Signal<BattlePacket*> packetChoose;
    engine::Signal<BattlePacket*> packetRelease;

    // A start value of -1 keeps the counter's own.
    void Init(std::shared_ptr<SeedBankConfig> config, int initSun = -1, int initExp = -1);
    void AddPacket(const std::shared_ptr<PacketConfig>& packetConfig);
    // Releases a packet chosen before, so no packet stays chosen and grey unseen.
    void PacketChoose(BattlePacket* packet);
    // Nothing happens without a chosen packet.
    void PacketRelease();
    void AddSun(int n);
    void AddExp(int n);

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Process(double delta) override;

private:
    void BuildScene();
    void RemovePackets();
    void UpdateLabels();
    bool ReleaseAsked() const;
    float BackgroundWidth() const;

    // Last values written to the labels, so the text is rebuilt only when a count changes.
    int shownSun_ = -1;
    int shownExp_ = -1;
};
