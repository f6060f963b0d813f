/*
 * Checks when a seed packet can be pressed, what using it costs, and how its cooldown and tint
 * follow. Packets are built from a config, added to the bank, then either clicked through the GUI
 * or used directly with Use. Presses are judged against the bank's sun or exp counter, so most
 * tests set that counter first. The tint and the cooldown bar are read after a frame has run,
 * because the packet brings them up to date as frames pass.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "tests/game/SeedBank/SeedBankFixture.h"

namespace {

using ITEMTYPE = PacketConfig::ITEMTYPE;

// Counts its runs.
class CountingButtonEvent : public LevelEventConfig {
public:
    std::string_view TypeName() const override { return "CountingButtonEvent"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    void Execute() override { ++runs; }
    int runs = 0;

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<CountingButtonEvent>(*this);
    }
};

class BattlePacketTest : public SeedBankFixture {
protected:
    // Compares with the exact tint constant, so a card in some other colour does not count as
    // grey.
    bool IsGrey(const BattlePacket* packet) const {
        return packet->cardLayoutTexture->GetModulate() == BattlePacket::kUnusableTint;
    }
};

// One row of the usable rule, judged against a bank with 100 sun and 10 exp.
struct UsableCase {
    const char* name;
    ITEMTYPE type;
    int price;
    bool cooling;
    bool chosen;
    bool usable;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const UsableCase& c, std::ostream* out) {
    *out << c.name;
}

class BattlePacketUsableTest : public BattlePacketTest,
                               public ::testing::WithParamInterface<UsableCase> {};

TEST_P(BattlePacketUsableTest, UsableRuleAndTint) {
    const UsableCase& c = GetParam();
    bank->sunNum = 100;
    bank->expNum = 10;
    BattlePacket* packet = AddPacket(MakePacket(c.price, c.type));
    // Five seconds outlast the single frame below, so the packet is still cooling when it is
    // checked.
    if (c.cooling)
        packet->coldTimer->Start(5.0);
    // Set directly instead of by a click, so the bank itself has no chosen packet here.
    packet->isChoose = c.chosen;
    Step();
    EXPECT_EQ(packet->IsUsable(), c.usable);
    EXPECT_EQ(IsGrey(packet), !c.usable);
    EXPECT_EQ(packet->coldProgressBar->IsVisible(), c.cooling);
}

// A packet is usable when its price is at most its own counter and it is neither cooling nor
// chosen. The exp price of 11 must fail although the bank holds 100 sun, which shows that the two
// counters are not mixed up. The names become part of the test names, so they must stay unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Packets, BattlePacketUsableTest,
    ::testing::Values(UsableCase{"SunPriceEqualsCounter", ITEMTYPE::SUN, 100, false, false, true},
                      UsableCase{"SunOneShort", ITEMTYPE::SUN, 101, false, false, false},
                      UsableCase{"SunCooling", ITEMTYPE::SUN, 50, true, false, false},
                      UsableCase{"SunChosen", ITEMTYPE::SUN, 50, false, true, false},
                      UsableCase{"ExpPriceEqualsCounter", ITEMTYPE::EXP, 10, false, false, true},
                      UsableCase{"ExpOneShort", ITEMTYPE::EXP, 11, false, false, false},
                      UsableCase{"ExpCooling", ITEMTYPE::EXP, 5, true, false, false},
                      UsableCase{"ExpChosen", ITEMTYPE::EXP, 5, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattlePacketTest, AnUnusablePressPlaysTheRefusalAndChangesNothing) {
    // 10 sun against a price of 50, so the first press must be refused.
    bank->sunNum = 10;
    BattlePacket* packet = AddPacket(MakePacket(50));
    Step();
    Click(packet);
    EXPECT_FALSE(packet->isChoose);
    EXPECT_EQ(bank->choosePacket.Get(), nullptr);
    EXPECT_EQ(SoundsPlayed(BattlePacket::kErrorSound), 1);
    EXPECT_EQ(SoundsPlayed(BattlePacket::kPickUpSound), 0);

    // Now the price is met exactly: the next press picks the packet up, and the one after it is
    // refused because the packet is already chosen. The sound counts are totals for the whole
    // test, hence 1 and then 2.
    bank->sunNum = 50;
    Click(packet);
    EXPECT_EQ(SoundsPlayed(BattlePacket::kPickUpSound), 1);
    Click(packet);
    EXPECT_EQ(SoundsPlayed(BattlePacket::kErrorSound), 2) << "a chosen packet is refused";
}

TEST_F(BattlePacketTest, UsePaysOnlyWithItemCostAndStartsTheCooldown) {
    // Packets of the first round stay in the bank, but the counters are set again, so each round
    // starts from 100 sun and 40 exp.
    for (bool cost : {true, false}) {
        SCOPED_TRACE(cost ? "itemCost" : "free");
        bank->sunNum = 100;
        bank->expNum = 40;
        auto sunConfig = MakePacket(75);
        auto expConfig = MakePacket(30, ITEMTYPE::EXP);
        sunConfig->itemCost = expConfig->itemCost = cost;
        BattlePacket* sunPacket = AddPacket(sunConfig);
        BattlePacket* expPacket = AddPacket(expConfig);
        // Set by hand to show that Use clears the choice.
        sunPacket->isChoose = true;
        sunPacket->Use(nullptr);
        expPacket->Use(nullptr);
        // With itemCost the prices are taken from their own counters, 100 - 75 = 25 sun and 40 -
        // 30 = 10 exp; without it both stay as they were.
        EXPECT_EQ(bank->sunNum, cost ? 25 : 100);
        EXPECT_EQ(bank->expNum, cost ? 10 : 40);
        EXPECT_FALSE(sunPacket->isChoose);
        EXPECT_TRUE(sunPacket->used);
        EXPECT_TRUE(sunPacket->IsCooling());
        Step();
        EXPECT_TRUE(IsGrey(sunPacket));
        // The bar's range is the packet's cold time, here the 7.5 s that MakePacket gives by
        // default.
        EXPECT_DOUBLE_EQ(sunPacket->coldProgressBar->GetMax(), 7.5);
    }
}

TEST_F(BattlePacketTest, TheCooldownBarEmptiesAndThePacketComesBack) {
    // Far more than the price, so only the cooldown can make the packet grey.
    bank->sunNum = 1000;
    BattlePacket* packet = AddPacket(MakePacket(50, ITEMTYPE::SUN, 1.0f));
    packet->Use(nullptr);
    // Half of the 1 s cooldown at 60 frames a second; the bar counts down, so about 0.5 is left.
    Step(30);
    EXPECT_TRUE(packet->coldProgressBar->IsVisible());
    EXPECT_NEAR(packet->coldProgressBar->GetValue(), 0.5, 0.05);
    // 62 frames in all, just past the end of the cooldown.
    Step(32);
    EXPECT_FALSE(packet->IsCooling());
    EXPECT_FALSE(packet->coldProgressBar->IsVisible());
    EXPECT_FALSE(IsGrey(packet));
}

TEST_F(BattlePacketTest, ZeroColdTimeAndOnceUseStartNoCooldown) {
    bank->sunNum = 1000;
    BattlePacket* instant = AddPacket(MakePacket(50, ITEMTYPE::SUN, 0.0f));
    auto onceConfig = MakePacket(50);
    onceConfig->onceUse = true;
    BattlePacket* once = AddPacket(onceConfig);
    instant->Use(nullptr);
    once->Use(nullptr);
    EXPECT_FALSE(instant->IsCooling());
    EXPECT_FALSE(once->IsCooling());
    // Ten seconds, longer than the 7.5 s cold time of the once-use packet, so a cooldown could not
    // be what still blocks it.
    Step(600);
    EXPECT_TRUE(instant->IsUsable());
    EXPECT_FALSE(IsGrey(instant));
    EXPECT_FALSE(once->IsUsable()) << "a once-use packet stays spent";
    EXPECT_TRUE(IsGrey(once));
}

TEST_F(BattlePacketTest, ADieColdPacketIsReadyTheFrameAfterItsCharacterIsFreed) {
    bank->sunNum = 1000;
    // The 30 s cold time is far longer than the time this test runs, so readiness can only come
    // from the character being freed.
    auto config = MakePacket(50, ITEMTYPE::SUN, 30.0f);
    config->dieCold = true;
    // Even a once-use packet comes back when dieCold is set: its used flag is cleared below.
    config->onceUse = true;
    BattlePacket* packet = AddPacket(config);
    auto* plant = Add<TestPlant>({300.0f, 200.0f});
    Step();
    // Hands the plant to the packet, which watches it from here on.
    packet->Use(plant);
    Step(60);
    EXPECT_FALSE(packet->IsUsable());
    EXPECT_TRUE(IsGrey(packet));

    plant->QueueFree();
    // QueueFree takes effect at the end of the frame, after the packet has looked, so it needs one
    // more frame to notice.
    Step();
    EXPECT_TRUE(IsGrey(packet)) << "freed only at the end of this frame";
    Step();
    EXPECT_TRUE(packet->IsUsable());
    EXPECT_FALSE(IsGrey(packet));
    EXPECT_FALSE(packet->used);
    EXPECT_EQ(packet->checkCharacter.Get(), nullptr);
}

TEST_F(BattlePacketTest, AButtonPacketRunsItsEventOnEveryUsablePressAndNeverGreys) {
    bank->sunNum = 100;
    // The test keeps this pointer and reads runs from it, so the packet has to run this very
    // object; a clone would count on its own.
    auto event = std::make_shared<CountingButtonEvent>();
    auto config = MakePacket(50);
    config->isButton = true;
    config->buttonEvent = {event};
    BattlePacket* packet = AddPacket(config);
    Step();
    for (int press = 0; press < 3; ++press)
        Click(packet);
    // Three runs with the sun still at 100. Had each press paid 50, the third would have found the
    // counter empty.
    EXPECT_EQ(event->runs, 3);
    EXPECT_EQ(bank->sunNum, 100);
    EXPECT_EQ(bank->choosePacket.Get(), nullptr);
    EXPECT_FALSE(packet->isChoose);
    EXPECT_FALSE(packet->IsCooling());
    EXPECT_FALSE(IsGrey(packet));

    // One short of the price: a button packet pays nothing but must still be affordable.
    bank->sunNum = 49;
    Click(packet);
    EXPECT_EQ(event->runs, 3) << "an unaffordable button packet is refused";
}

TEST_F(BattlePacketTest, InitShowsThePriceAndMirrorsAFlippedPicture) {
    auto config = MakePacket(125);
    config->characterFlip = true;
    BattlePacket* packet = AddPacket(config);
    // No frame has run yet, so the label must be filled in while the packet is being added.
    EXPECT_EQ(packet->priceLabel->GetText(), "125");
    EXPECT_EQ(packet->itemNum, 125);
    EXPECT_TRUE(packet->characterTexture->IsFlippedH());
}

}  // namespace
