#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/BaseButton.h"
#include "engine/core/Color.h"
#include "engine/core/Control.h"
#include "engine/core/Label.h"
#include "engine/core/NodeRef.h"
#include "engine/core/ProgressBar.h"
#include "engine/core/Signal.h"
#include "engine/core/TextureRect.h"
#include "engine/core/Timer.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/PacketConfig/PacketConfig.h"

class BattleSeedBank;

// One seed packet of the bank: shows its price, is chosen by a click and, once the lawn has
// planted its character, pays and cools down.
//
// It is usable when it is not a spent once-use packet, not cooling, not chosen and its price
// is at most its counter; otherwise its card is tinted kUnusableTint. A dieCold packet's
// cooldown and once-use lock last only while the character planted from it last lives.
class BattlePacket : public engine::Control {
public:
    static constexpr std::string_view kScenePath = "Prefab/GUI/Packet/BattlePacket";
    static constexpr const char* kPickUpSound = "Assets/Audio/Effect/General/PacketPickUp.ogg";
    static constexpr const char* kErrorSound = "Assets/Audio/Effect/General/Error.ogg";
    // Used when the packet's own card picture is missing.
    static constexpr const char* kDefaultCardTexture = "Assets/Texture/GUI/Packet/SeedPacketCard.png";
    static constexpr engine::Vector2 kSize{50.0f, 70.0f};
    // "#505050"
    static constexpr engine::Color kUnusableTint = engine::Color::FromBytes(0x50, 0x50, 0x50);

    explicit BattlePacket(std::string name = "BattlePacket");

    std::shared_ptr<PacketConfig> config;
    bool used = false;
    bool isChoose = false;
    PacketConfig::ITEMTYPE itemType = PacketConfig::ITEMTYPE::SUN;
    int itemNum = 50;
    BattleSeedBank* seedBank = nullptr;
    engine::NodeRef<BattleCharacter> checkCharacter;

    engine::TextureRect* cardLayoutTexture = nullptr;
    engine::TextureRect* characterTexture = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::ProgressBar* coldProgressBar = nullptr;
    engine::Timer* coldTimer = nullptr;
    engine::BaseButton* button = nullptr;

    engine::Signal<BattlePacket*> choose;

    void Init(std::shared_ptr<PacketConfig> packetConfig, BattleSeedBank* bank);
    // The lawn planted `character` from this packet.
    void Use(BattleCharacter* character);
    void Release();
    bool IsUsable() const;
    bool IsCooling() const { return !coldTimer->IsStopped(); }

protected:
    void Process(double delta) override;

private:
    void BuildScene();
    void LoadPictures();
    void Pressed();
    void ClearDieColdLock();
    void UpdateLook();
    // The bank's counter of the packet's currency; 0 without a bank.
    int Counter() const;
    void Pay();
};
