/*
 * Keeps the sun and exp counts, fills the row of packets and tracks which one is chosen. A
 * packet's choose signal leads to PacketChoose, which passes it on through packetChoose;
 * PacketRelease ends the choice through packetRelease and the packet's own Release. The counts are
 * plain fields, and Process brings the labels up to date before it looks for input that ends the
 * choice. Init can run again, since it clears the old row first.
 */
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"

#include <iostream>
#include <string>

#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "game/GameServices/GameServices.h"

namespace {

constexpr engine::Color kBackgroundColor{0.45f, 0.3f, 0.15f, 0.95f};
constexpr engine::Color kSunBoxColor{0.85f, 0.78f, 0.55f};
constexpr engine::Color kBorderColor{0.25f, 0.15f, 0.05f};
constexpr engine::Color kSunRim{0.96f, 0.62f, 0.1f};
constexpr engine::Color kSunBody{1.0f, 0.85f, 0.2f};
constexpr engine::Color kCountColor{0.1f, 0.08f, 0.02f};
constexpr engine::Color kExpBoxColor{0.3f, 0.35f, 0.6f};
constexpr engine::Color kExpColor{0.95f, 0.95f, 1.0f};
constexpr engine::Rect2 kSunBoxRect{4.0f, 4.0f, 72.0f, 82.0f};
// Spans y 63 to 85 inside the sun box, just below the icon, whose lower edge is at 40 + 22 = 62.
constexpr engine::Rect2 kSunLabelRect{4.0f, 63.0f, 72.0f, 22.0f};
constexpr engine::Rect2 kExpBoxRect{4.0f, 90.0f, 72.0f, 22.0f};
constexpr float kSunIconRadius = 22.0f;
constexpr float kBackgroundHeight = 90.0f;
constexpr engine::Vector2 kPacketStart{84.0f, 10.0f};
constexpr float kPacketSeparation = 4.0f;
constexpr int kCountFontSize = 18;
constexpr int kExpFontSize = 14;

}  // namespace

BattleSeedBank::BattleSeedBank(std::string name) : engine::Node2D(std::move(name)) {
    BuildScene();
}

void BattleSeedBank::BuildScene() {
    packetContainer = CreateChild<engine::HBoxContainer>("PacketContainer");
    packetContainer->SetPosition(kPacketStart);
    packetContainer->SetSeparation(kPacketSeparation);
    // Clicks between packets fall through, so they release a chosen packet.
    packetContainer->SetMouseFilter(engine::Control::MouseFilter::Ignore);
    sunLabel = CreateChild<engine::Label>("SunLabel");
    sunLabel->SetRect(kSunLabelRect);
    sunLabel->SetFontSize(kCountFontSize);
    sunLabel->SetFontColor(kCountColor);
    sunLabel->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    sunLabel->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    expBox = CreateChild<engine::Panel>("ExpBox");
    expBox->SetRect(kExpBoxRect);
    expBox->SetColor(kExpBoxColor);
    expBox->SetBorderColor(kBorderColor);
    expBox->SetMouseFilter(engine::Control::MouseFilter::Ignore);
    expLabel = expBox->CreateChild<engine::Label>("ExpLabel");
    expLabel->SetAnchorsFullRect();
    expLabel->SetFontSize(kExpFontSize);
    expLabel->SetFontColor(kExpColor);
    expLabel->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    expLabel->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    // The shown values start at -1, so with the starting counts of 50 and 0 this first call fills
    // both texts.
    UpdateLabels();
}

void BattleSeedBank::Init(std::shared_ptr<SeedBankConfig> config, int initSun, int initExp) {
    seedBankConfig = std::move(config);
    // Each counter is tested alone: a initSun of 100 with initExp left out sets the sun and keeps
    // expNum. A start value of 0 is taken as a real count.
    if (initSun != -1)
        sunNum = initSun;
    if (initExp != -1)
        expNum = initExp;
    RemovePackets();
    if (seedBankConfig) {
        for (const auto& packetConfig : seedBankConfig->packets)
            AddPacket(packetConfig);
    }
    // The extra packets follow the config's own, and they are added even when the config is null.
    for (const auto& packetConfig : BattleManager::Get().seedBankAddPacket)
        AddPacket(packetConfig);
    UpdateLabels();
}

void BattleSeedBank::RemovePackets() {
    // The choice ends while the packet is still in the container, so packetRelease listeners get a
    // packet that has not been removed yet.
    PacketRelease();
    while (packetContainer->GetChildCount() > 0)
        packetContainer->RemoveChild(packetContainer->GetChild(0));
}

void BattleSeedBank::AddPacket(const std::shared_ptr<PacketConfig>& packetConfig) {
    if (!packetConfig) {
        std::cerr << "seed bank: a packet entry is empty; it is left out\n";
        return;
    }
    std::unique_ptr<engine::Node> scene =
        GameServices::Get().GetTree().GetScenes().Instantiate(BattlePacket::kScenePath);
    // The unique_ptr owns the node until its type is known, so a node of the wrong type is freed
    // on return. A null scene casts to null and ends the same way.
    auto* packet = dynamic_cast<BattlePacket*>(scene.get());
    if (!packet) {
        std::cerr << "seed bank: scene " << BattlePacket::kScenePath
                  << " is not registered as a packet; the packet is left out\n";
        return;
    }
    // Ownership passes to the typed unique_ptr below; without this release both pointers would own
    // the same node.
    scene.release();
    packetContainer->AddChild(std::unique_ptr<BattlePacket>(packet));
    packet->Init(packetConfig, this);
    packet->choose.Connect(this, &BattleSeedBank::PacketChoose);
}

void BattleSeedBank::PacketChoose(BattlePacket* packet) {
    // Choosing the packet that is already chosen skips the release but still emits packetChoose.
    if (choosePacket && choosePacket.Get() != packet)
        PacketRelease();
    packetChoose.Emit(packet);
    // Set after the signal, so a packetChoose listener that reads choosePacket does not find a new
    // choice there yet.
    choosePacket = packet;
}

void BattleSeedBank::PacketRelease() {
    if (!choosePacket)
        return;
    BattlePacket* packet = choosePacket.Get();
    // Cleared before the signal, so a listener that calls PacketRelease again returns at once
    // instead of emitting a second time.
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

void BattleSeedBank::Process(double /*delta*/) {
    UpdateLabels();
    if (choosePacket && ReleaseAsked())
        PacketRelease();
}

bool BattleSeedBank::ReleaseAsked() const {
    const engine::Input& input = GetTree()->GetInput();
    return input.IsActionJustPressed("Press") || input.IsActionJustPressed("Release");
}

void BattleSeedBank::UpdateLabels() {
    if (sunNum != shownSun_) {
        shownSun_ = sunNum;
        sunLabel->SetText(std::to_string(sunNum));
    }
    if (expNum != shownExp_) {
        shownExp_ = expNum;
        expLabel->SetText("EXP " + std::to_string(expNum));
    }
}

float BattleSeedBank::BackgroundWidth() const {
    const auto packets = static_cast<float>(packetContainer->GetChildCount());
    // An empty row gives 84 + 4 = 88; each packet adds its own width and a 4 px gap.
    return kPacketStart.x + packets * (BattlePacket::kSize.x + kPacketSeparation) + kPacketSeparation;
}

void BattleSeedBank::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const engine::Color modulate = GetDrawModulate();
    canvas.DrawRect(toCanvas.XformRect({0.0f, 0.0f, BackgroundWidth(), kBackgroundHeight}),
                    kBackgroundColor * modulate, true, 0.0f);
    const engine::Rect2 sunBox = toCanvas.XformRect(kSunBoxRect);
    canvas.DrawRect(sunBox, kSunBoxColor * modulate, true, 0.0f);
    canvas.DrawRect(sunBox, kBorderColor * modulate, false, 2.0f);
    const engine::Vector2 center = toCanvas.Xform(kSunIconCenter);
    const float radius = kSunIconRadius * toCanvas.x.Length();
    canvas.DrawCircle(center, radius, kSunRim * modulate);
    canvas.DrawCircle(center, radius * 0.75f, kSunBody * modulate);
}
