/*
 * Checks the seed bank's counters, its list of packets and its single chosen packet. Clicks go
 * through the GUI to a packet or to the lawn, and the bank answers by changing its choice and
 * emitting packetChoose or packetRelease. Watch copies those signals into two lists, so a test can
 * check which packet was reported and how often. Many tests rely on the bank starting with 50 sun,
 * which just pays for a packet priced 50.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/SeedBank/SeedBankFixture.h"

namespace {

class BattleSeedBankTest : public SeedBankFixture {
protected:
    // Records what the bank tells the lawn.
    void Watch() {
        bank->packetChoose.Connect([this](BattlePacket* p) { chosen.push_back(p); });
        bank->packetRelease.Connect([this](BattlePacket* p) { released.push_back(p); });
    }

    std::vector<BattlePacket*> chosen;
    std::vector<BattlePacket*> released;
};

// Arguments for Init and the counters expected after it; -1 means the counter is left alone.
struct StartCase {
    int initSun;
    int initExp;
    int sun;
    int exp;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << "initSun " << c.initSun << ", initExp " << c.initExp;
}

class BattleSeedBankStartTest : public BattleSeedBankTest,
                                public ::testing::WithParamInterface<StartCase> {};

TEST_P(BattleSeedBankStartTest, StartValuesReplaceTheCountersUnlessMinusOne) {
    const StartCase& c = GetParam();
    // The config has no packets, so only the start values matter. With -1 and 5 the bank keeps its
    // 50 sun and takes 5 exp.
    bank->Init(std::make_shared<SeedBankConfig>(), c.initSun, c.initExp);
    EXPECT_EQ(bank->sunNum, c.sun);
    EXPECT_EQ(bank->expNum, c.exp);
    // The labels are read only after a frame, unlike the counters.
    Step();
    EXPECT_EQ(bank->sunLabel->GetText(), std::to_string(c.sun));
    EXPECT_EQ(bank->expLabel->GetText(), "EXP " + std::to_string(c.exp));
}

INSTANTIATE_TEST_SUITE_P(Counters, BattleSeedBankStartTest,
                         ::testing::Values(StartCase{-1, -1, 50, 0}, StartCase{0, 0, 0, 0},
                                           StartCase{150, 20, 150, 20}, StartCase{-1, 5, 50, 5}),
                         [](const auto& info) {
                             const StartCase& c = info.param;
                             // Built from the expected values because test names may not contain
                             // the minus sign of -1. Each row therefore needs its own pair of
                             // results, or two names would clash.
                             return "Sun" + std::to_string(c.sun) + "Exp" + std::to_string(c.exp);
                         });

TEST_F(BattleSeedBankTest, InitBuildsTheLevelPacketsThenTheAddedOnesAndDropsTheOldOnes) {
    // An odd price that must be gone after Init, which replaces the packets instead of adding to
    // them.
    bank->AddPacket(MakePacket(999));
    auto config = std::make_shared<SeedBankConfig>();
    config->packets = {MakePacket(100), MakePacket(50)};
    // Extra packets held by the battle; they go behind those of the level, giving 100, 50, 25.
    Battle().seedBankAddPacket = {MakePacket(25)};
    bank->Init(config);
    Step();

    std::vector<int> prices;
    bank->packetContainer->ForEachChild([this, &prices](engine::Node* child) {
        auto* packet = dynamic_cast<BattlePacket*>(child);
        // Inside the lambda a failed ASSERT ends only this visit, not the whole test.
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->seedBank, bank);
        prices.push_back(packet->itemNum);
    });
    EXPECT_EQ(prices, (std::vector<int>{100, 50, 25}));
    auto* first = dynamic_cast<BattlePacket*>(bank->packetContainer->GetChild(0));
    EXPECT_EQ(first->priceLabel->GetText(), "100");
}

TEST_F(BattleSeedBankTest, ABrokenPacketEntryIsLeftOutAndTheRestStays) {
    auto config = std::make_shared<SeedBankConfig>();
    // A null entry must be skipped without leaving an empty slot, so one child remains.
    config->packets = {nullptr, MakePacket(50)};
    bank->Init(config);
    EXPECT_EQ(bank->packetContainer->GetChildCount(), 1u);
}

TEST_F(BattleSeedBankTest, ClickingAPacketChoosesIt) {
    // Connected before the click, otherwise the signal would be missed.
    Watch();
    BattlePacket* packet = AddPacket(MakePacket(50));
    Step();
    Click(packet);
    EXPECT_TRUE(packet->isChoose);
    EXPECT_EQ(bank->choosePacket.Get(), packet);
    EXPECT_EQ(chosen, (std::vector<BattlePacket*>{packet}));
    EXPECT_TRUE(released.empty()) << "the click the packet took is no release";
}

TEST_F(BattleSeedBankTest, ChoosingAnotherPacketReleasesTheFirst) {
    // Enough for both packets, so the second click cannot be refused for its price.
    bank->sunNum = 500;
    Watch();
    BattlePacket* first = AddPacket(MakePacket(50));
    BattlePacket* second = AddPacket(MakePacket(100));
    Step();
    Click(first);
    Click(second);
    Step();

    EXPECT_FALSE(first->isChoose);
    EXPECT_TRUE(first->IsUsable());
    // A default colour means no tint: the first card is no longer grey once it is released.
    EXPECT_EQ(first->cardLayoutTexture->GetModulate(), engine::Color{});
    EXPECT_TRUE(second->isChoose);
    EXPECT_EQ(bank->choosePacket.Get(), second);
    // Only the first packet is released, and only once; the second stays chosen.
    EXPECT_EQ(released, (std::vector<BattlePacket*>{first}));
    EXPECT_EQ(chosen, (std::vector<BattlePacket*>{first, second}));
}

// Every row chooses a packet and then lets it go. Press is a left click on the lawn, Release a
// right click at the place given by over. In the row that does both, the second click finds
// nothing chosen and must not report another release.
TEST_F(BattleSeedBankTest, PressOrReleaseReleasesTheChosenPacketOnceWhereverThePointerIs) {
    enum class Over { Lawn, ChosenPacket, OtherPacket };
    struct Case {
        const char* name;
        bool press;
        Over over;
    };
    const std::vector<Case> cases = {
        {"Release", false, Over::Lawn},
        {"Press and Release", true, Over::Lawn},
        {"Release over the chosen packet", false, Over::ChosenPacket},
        {"Release over another packet", false, Over::OtherPacket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all rounds, so it is emptied to leave only this round's releases.
        // The chosen list is not checked here.
        released.clear();
        Watch();
        // Packets of earlier rounds stay in the bank. Choosing costs nothing, so the 50 sun
        // suffice in each round.
        BattlePacket* packet = AddPacket(MakePacket(50));
        BattlePacket* other = AddPacket(MakePacket(50));
        Step();
        Click(packet);
        if (c.press)
            LawnClick(engine::MouseButton::Left);
        // Used only when the pointer is over a packet; the lawn row ignores it.
        const BattlePacket* under = c.over == Over::ChosenPacket ? packet : other;
        if (c.over == Over::Lawn)
            LawnClick(engine::MouseButton::Right);
        else
            ClickAt(engine::MouseButton::Right, under->button->GetGlobalRect().Center());
        Step();
        EXPECT_FALSE(packet->isChoose);
        // The right click over the other packet must drop the choice, not move it there.
        EXPECT_FALSE(other->isChoose);
        EXPECT_EQ(bank->choosePacket.Get(), nullptr);
        EXPECT_EQ(released, (std::vector<BattlePacket*>{packet}));
        // Undoes this round's Watch; otherwise the next round would record every release twice.
        bank->packetRelease.DisconnectAll();
        bank->packetChoose.DisconnectAll();
    }
}

TEST_F(BattleSeedBankTest, ReleaseWithoutAChosenPacketDoesNothing) {
    Watch();
    AddPacket(MakePacket(50));
    LawnClick(engine::MouseButton::Left);
    Step();
    // Asks the bank directly as well, since the click might never reach this call when nothing is
    // chosen.
    bank->PacketRelease();
    EXPECT_TRUE(released.empty());
}

TEST_F(BattleSeedBankTest, AddSunAndAddExpChangeTheCountersAndTheLabels) {
    // Added to the starting counters: 50 + 25 = 75 sun and 0 + 3 = 3 exp.
    bank->AddSun(25);
    bank->AddExp(3);
    Step();
    EXPECT_EQ(bank->sunNum, 75);
    EXPECT_EQ(bank->expNum, 3);
    EXPECT_EQ(bank->sunLabel->GetText(), "75");
    EXPECT_EQ(bank->expLabel->GetText(), "EXP 3");
}

}  // namespace
