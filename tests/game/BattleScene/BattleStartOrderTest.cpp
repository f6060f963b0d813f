/*
 * Checks the order in which a battle is set up and what the level's settings turn into. The tests
 * fill in a level and sometimes leave stale values in the battle manager, then call StartBattle,
 * which builds the scene at once without stepping a frame, so most checks see the state right
 * after the start. The order is observed through level events that write tags to one shared log,
 * the first of which also records how far the set-up has come.
 */
#include <gtest/gtest.h>

#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

class BattleStartOrderTest : public BattleSceneFixture {
protected:
    std::shared_ptr<LogLevelEventConfig> Event(const std::string& tag) {
        return std::make_shared<LogLevelEventConfig>(tag, &log);
    }
    std::shared_ptr<LevelDebuffConfig> Debuff(std::vector<std::string> tags) {
        auto debuff = std::make_shared<LevelDebuffConfig>();
        for (const std::string& tag : tags)
            debuff->levelEvent.push_back(Event(tag));
        return debuff;
    }

    // The events keep a raw pointer to this vector, so they may run only while the test object is
    // alive.
    std::vector<std::string> log;
};

TEST_F(BattleStartOrderTest, EventsRunAfterBattleInitLevelFirstThenDebuffsInSlotOrder) {
    auto battle = MakeBattle();
    // An unusual size, so that a grid built from this level can be told from the one that was
    // there before.
    battle->level->background->gridNum = {7, 4};
    auto first = Event("level1");
    // What the battle looks like when the events run.
    const BattleConfig* chosen = battle.get();
    // Runs inside Execute, after the event's own tag is written, so these four entries land
    // between "level1" and "level2".
    first->onExecute = [this, chosen] {
        BattleControl* control = Control();
        // The list is given a leftover spawn below; finding it empty shows that the manager's
        // reset has already happened.
        log.push_back(Battle().addSpawn.empty() ? "initDone" : "initPending");
        log.push_back(control && Battle().currentBattleControl.Get() == control ? "registered"
                                                                                  : "unregistered");
        log.push_back(control->seedBank->seedBankConfig == chosen->seedBank ? "bankReady"
                                                                             : "bankPending");
        log.push_back(control->plantControl->gridNum == engine::Vector2i{7, 4} ? "gridBuilt"
                                                                                : "gridPending");
    };
    battle->level->event = {first, Event("level2")};
    // The empty middle slot shows that a debuff without events is passed over and does not end the
    // run: A's two events come first, then C's.
    Battle().debuff = {Debuff({"debuffA1", "debuffA2"}), Debuff({}), Debuff({"debuffC1"})};
    Battle().addSpawn.push_back(MakeSpawn(1));
    // Stale state from an earlier battle, which the start has to set back to false.
    Battle().battleStart = true;

    StartBattle(battle);

    // The grid is still pending while the events run and is built by the time StartBattle returns.
    // An event therefore can't rely on the lawn's cells.
    EXPECT_EQ(log, (std::vector<std::string>{"level1", "initDone", "registered", "bankReady",
                                             "gridPending", "level2", "debuffA1", "debuffA2",
                                             "debuffC1"}));
    EXPECT_FALSE(Battle().battleStart);
    EXPECT_EQ(Control()->plantControl->gridNum, (engine::Vector2i{7, 4}));
    EXPECT_EQ(Control()->battleConfig, battle);
}

TEST_F(BattleStartOrderTest, LevelSettingsReachTheBattle) {
    auto battle = MakeBattle();
    LevelConfig& level = *battle->level;
    level.initSun = 150;
    level.initExp = 7;
    level.sunAutomaticCollect = false;
    level.sunDrop = false;
    level.sunDropTime = 4.0f;
    level.sunDropNum = 50.0f;
    auto limit = std::make_shared<LevelLimitConfig>();
    limit->limitName = "PlantNum";
    level.limit = {limit};
    // A leftover limit. One entry after the start means the level's limits replace the old ones;
    // appending would give two.
    Battle().limit.push_back(std::make_shared<LevelLimitConfig>());

    StartBattle(battle);
    BattleControl* control = Control();

    EXPECT_EQ(control->seedBank->sunNum, 150);
    EXPECT_EQ(control->seedBank->expNum, 7);
    EXPECT_FALSE(Battle().sunAutomaticCollect);
    ASSERT_EQ(Battle().limit.size(), 1u);
    // A different object with the same name: the battle works on a copy, so changing its limit
    // leaves the level's own untouched.
    EXPECT_NE(Battle().limit.front(), limit);
    EXPECT_EQ(Battle().limit.front()->limitName, "PlantNum");
    EXPECT_EQ(Level()->levelNameLabel->GetText(), "Scene Test");
    EXPECT_FALSE(control->sunControl->sunDrop);
    EXPECT_FLOAT_EQ(control->sunControl->sunDropTime, 4.0f);
    EXPECT_FLOAT_EQ(control->sunControl->sunDropNum, 50.0f);
    EXPECT_FALSE(control->seedBank->IsVisible());
    EXPECT_FALSE(control->menuButton->IsVisible());
}

TEST_F(BattleStartOrderTest, ControllersAreWiredTogether) {
    StartBattle(MakeBattle());
    BattleControl* control = Control();
    // Exactly one connection each, since a second one would handle a single pick or release twice.
    EXPECT_EQ(control->seedBank->packetChoose.ConnectionCount(), 1u);
    EXPECT_EQ(control->seedBank->packetRelease.ConnectionCount(), 1u);

    const int sun = control->seedBank->sunNum;
    control->sunControl->SunCollect(25);
    EXPECT_EQ(control->seedBank->sunNum, sun + 25);

    // From the waves and from planting alike: added to the layer, then placed; what was set
    // before stays.
    auto fromWave = std::make_unique<TestZombie>();
    fromWave->gridPos = {0, 3};
    // The raw pointer is released because the receiver puts the character into the character
    // layer, which owns it from then on.
    TestZombie* waveZombie = fromWave.release();
    Level()->characterAdd.Emit(waveZombie, {1100.0f, 400.0f});
    auto fromLawn = std::make_unique<TestPlant>();
    TestPlant* plant = fromLawn.release();
    control->plantControl->characterCreate.Emit(plant, {300.0f, 150.0f});

    EXPECT_EQ(waveZombie->GetParent(), control->characterNode.Get());
    EXPECT_EQ(waveZombie->GetGlobalPosition(), (engine::Vector2{1100.0f, 400.0f}));
    // Set before the signal was sent; adding and placing the zombie must not reset its cell.
    EXPECT_EQ(waveZombie->gridPos, (engine::Vector2i{0, 3}));
    EXPECT_EQ(plant->GetParent(), control->characterNode.Get());
    EXPECT_EQ(plant->GetGlobalPosition(), (engine::Vector2{300.0f, 150.0f}));
    EXPECT_EQ(Battle().GetZombieNum(), 1);
    EXPECT_EQ(Battle().GetPlantNum(), 1);
}

// A missing level is reported on stderr and leaves the scene standing: the control still registers
// itself, but the battle never begins. The capture has to surround StartBattle, as the message is
// written during it.
TEST_F(BattleStartOrderTest, WithoutAChosenLevelNothingStarts) {
    testing::internal::CaptureStderr();
    StartBattle(nullptr);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("no level"), std::string::npos);
    EXPECT_EQ(Battle().currentBattleControl.Get(), Control());
    // StepTo counts in tree time, not from the battle's start. 9.0 is more than the 8.1 seconds
    // SkipOpening waits, so a delayed start would show up here.
    StepTo(9.0);
    EXPECT_FALSE(Battle().battleStart);
}

}  // namespace
