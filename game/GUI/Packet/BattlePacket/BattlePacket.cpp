/*
 * Builds the packet's nodes in the constructor; Init then ties them to a config and a bank. A
 * click runs Pressed, which marks the packet chosen and emits choose. The choice ends in Use,
 * which pays and starts the cooldown, or in Release, which only drops it. Process reads the timer,
 * the flags and the bank's counter anew on each call, so nobody has to tell the packet that the
 * sun count changed.
 */
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"

#include <string>

#include "game/AudioManager/AudioManager.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GameServices/GameServices.h"

namespace {

constexpr engine::Rect2 kPictureRect{5.0f, 6.0f, 40.0f, 40.0f};
constexpr engine::Rect2 kPriceRect{0.0f, 48.0f, 50.0f, 16.0f};
constexpr engine::Rect2 kColdBarRect{3.0f, 64.0f, 44.0f, 4.0f};
constexpr int kPriceFontSize = 13;
constexpr engine::Color kPriceColor{0.1f, 0.1f, 0.05f};

std::shared_ptr<const engine::Texture> LoadTexture(const std::string& path) {
    if (path.empty())
        return nullptr;
    return GameServices::Get().Textures().Load(path);
}

}  // namespace

BattlePacket::BattlePacket(std::string name) : engine::Control(std::move(name)) {
    BuildScene();
}

void BattlePacket::BuildScene() {
    SetCustomMinimumSize(kSize);
    SetSize(kSize);
    // The packet itself takes no mouse input; clicks arrive through the Button child, which covers
    // the whole card.
    SetMouseFilter(MouseFilter::Ignore);
    cardLayoutTexture = CreateChild<engine::TextureRect>("CardLayoutTexture");
    cardLayoutTexture->SetSize(kSize);
    characterTexture = cardLayoutTexture->CreateChild<engine::TextureRect>("CharacterTexture");
    characterTexture->SetRect(kPictureRect);
    characterTexture->SetStretchMode(engine::TextureRect::StretchMode::KeepAspectCentered);
    priceLabel = cardLayoutTexture->CreateChild<engine::Label>("PriceLabel");
    priceLabel->SetRect(kPriceRect);
    priceLabel->SetFontSize(kPriceFontSize);
    priceLabel->SetFontColor(kPriceColor);
    priceLabel->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    priceLabel->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    coldProgressBar = CreateChild<engine::ProgressBar>("ColdProgressBar");
    coldProgressBar->SetRect(kColdBarRect);
    coldProgressBar->Hide();
    coldTimer = CreateChild<engine::Timer>("ColdTimer");
    coldTimer->SetOneShot(true);
    button = CreateChild<engine::BaseButton>("Button");
    button->SetSize(kSize);
    button->pressed.Connect(this, &BattlePacket::Pressed);
}

// Has to run before the packet can be chosen: without a config Pressed answers with the error
// sound, and the price and pictures stay as built.
void BattlePacket::Init(std::shared_ptr<PacketConfig> packetConfig, BattleSeedBank* bank) {
    config = std::move(packetConfig);
    seedBank = bank;
    if (!config)
        return;
    itemType = config->itemType;
    itemNum = config->itemNum;
    priceLabel->SetText(std::to_string(itemNum));
    characterTexture->SetFlipH(config->characterFlip);
    LoadPictures();
    UpdateLook();
}

void BattlePacket::LoadPictures() {
    std::shared_ptr<const engine::Texture> card = LoadTexture(config->layoutTexture);
    // The card falls back to the default picture when its path is empty or its load gives null.
    // The character picture has no such fallback and may end up null.
    cardLayoutTexture->SetTexture(card ? card : LoadTexture(kDefaultCardTexture));
    characterTexture->SetTexture(LoadTexture(config->characterTexture));
}

void BattlePacket::Use(BattleCharacter* character) {
    if (config && config->dieCold)
        checkCharacter = character;
    isChoose = false;
    if (config && config->itemCost)
        Pay();
    // A once-use packet starts no cooldown, since the used flag locks it instead. With a coldTime
    // of 0 the packet is ready again at once.
    if (config && !config->onceUse && config->coldTime > 0.0f)
        coldTimer->Start(config->coldTime);
    used = true;
}

void BattlePacket::Release() {
    isChoose = false;
}

bool BattlePacket::IsUsable() const {
    if (config && config->onceUse && used)
        return false;
    if (IsCooling() || isChoose)
        return false;
    // The price may equal the counter: at a price of 50, 50 sun is enough and 49 is not.
    return itemNum <= Counter();
}

void BattlePacket::Process(double /*delta*/) {
    ClearDieColdLock();
    UpdateLook();
}

void BattlePacket::ClearDieColdLock() {
    // Acts only once checkCharacter reads as empty. Use sets the reference before it starts the
    // timer, so a fresh planting is not unlocked by mistake.
    if (!config || !config->dieCold || checkCharacter)
        return;
    checkCharacter = nullptr;
    used = false;
    coldTimer->Stop();
}

void BattlePacket::UpdateLook() {
    cardLayoutTexture->SetModulate(IsUsable() ? engine::Color{} : kUnusableTint);
    const bool cooling = IsCooling();
    coldProgressBar->SetVisible(cooling);
    if (!cooling || !config)
        return;
    // The bar shows the time left, so it empties as the packet recovers: with a coldTime of 8 and
    // 2 seconds to go it stands at a quarter.
    coldProgressBar->SetMax(config->coldTime);
    coldProgressBar->SetValue(coldTimer->TimeLeft());
}

void BattlePacket::Pressed() {
    if (!config || !IsUsable()) {
        AudioManager::Get().AudioPlay(kErrorSound, AudioManager::kSfxBus);
        return;
    }
    AudioManager::Get().AudioPlay(kPickUpSound, AudioManager::kSfxBus);
    // A button packet runs its event on the spot. It is not marked chosen and pays nothing here.
    if (config->isButton) {
        config->ExecuteButtonEvent();
        return;
    }
    // Set before the signal, so listeners already see the packet as chosen. It stays unusable
    // until Use or Release.
    isChoose = true;
    choose.Emit(this);
}

int BattlePacket::Counter() const {
    if (!seedBank)
        return 0;
    return itemType == PacketConfig::ITEMTYPE::EXP ? seedBank->expNum : seedBank->sunNum;
}

// Takes the price from the same counter that Counter reads, so the check and the payment agree on
// the currency.
void BattlePacket::Pay() {
    if (!seedBank)
        return;
    if (itemType == PacketConfig::ITEMTYPE::EXP)
        seedBank->expNum -= itemNum;
    else
        seedBank->sunNum -= itemNum;
}
