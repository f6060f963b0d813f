/*
 * Sets up a battle with a seed bank and the input needed to play it. Tests make a config with
 * MakePacket, adjust it, hand it to AddPacket and press the resulting button with Click. Sun
 * collected in the battle reaches the bank's counter through a signal connected in the
 * constructor, and sounds are read back from the recording audio log.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/InputEvent.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/SeedBankConfig/SeedBankConfig.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "tests/game/BattleManager/BattleFixture.h"

// Returns a fresh config each time, so a test can change its fields before adding it without
// touching other packets.
inline std::shared_ptr<PacketConfig> MakePacket(int price,
                                                PacketConfig::ITEMTYPE type = PacketConfig::ITEMTYPE::SUN,
                                                float coldTime = 7.5f) {
    auto packet = std::make_shared<PacketConfig>();
    packet->itemNum = price;
    packet->itemType = type;
    packet->coldTime = coldTime;
    packet->characterScene = "Prefab/Character/Plant/TestPlant";
    return packet;
}

// A battle with a seed bank wired as the battle scene wires it: collected sun reaches the bank.
class SeedBankFixture : public BattleFixture {
protected:
    SeedBankFixture() {
        RegisterPrefabScenes(tree.GetScenes());
        bank = control->CreateChild<BattleSeedBank>();
        control->seedBank = bank;
        // Without this connection a collected sun would leave the bank's counter unchanged.
        sunControl->sunCollect.Connect(bank, &BattleSeedBank::AddSun);
    }

    BattlePacket* AddPacket(std::shared_ptr<PacketConfig> config) {
        bank->AddPacket(config);
        auto* container = bank->packetContainer;
        // Takes the last child, relying on the bank to append the new packet; the cast gives null
        // if that child is something else.
        return dynamic_cast<BattlePacket*>(container->GetChild(container->GetChildCount() - 1));
    }

    // A left click on the packet, through the GUI as a player's, then one frame.
    void Click(BattlePacket* packet) {
        const engine::Vector2 at = packet->button->GetGlobalRect().Center();
        // The motion comes first, so the pointer is over the button before it is pressed.
        tree.PushInputEvent(engine::InputEvent::Motion(at));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, at));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, at));
        Step();
    }

    // A mouse button pressed and let go over the lawn, away from every control.
    void LawnClick(engine::MouseButton button) { ClickAt(button, {600.0f, 400.0f}); }
    // Runs no frame, unlike Click, so the caller steps when it needs the effects of one.
    void ClickAt(engine::MouseButton button, engine::Vector2 at) {
        tree.PushInputEvent(engine::InputEvent::Button(button, true, at));
        tree.PushInputEvent(engine::InputEvent::Button(button, false, at));
    }

    int SoundsPlayed(const std::string& file) {
        int count = 0;
        for (const auto& entry : Recording().GetLog())
            count += entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play &&
                     entry.file.ends_with(file);
        return count;
    }

    BattleSeedBank* bank = nullptr;
};
