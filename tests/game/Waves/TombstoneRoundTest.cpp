/*
 * Checks the rule that puts tombstones on the lawn when a wave comes and lets the standing ones
 * raise zombies 60 frames later. Wave starts a wave without points, so zombies come from
 * tombstones alone, and raised collects them through the level's characterAdd signal. The tests
 * change the rule's settings, the pool or the tombstones before or during the wait, then look at
 * which zombies came up and where.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/Character/Tombstone/Tombstone.h"
#include "tests/game/Waves/WavesFixture.h"

namespace {

class TombstoneRoundTest : public WavesFixture {
protected:
    void SetUp() override {
        StartRunning(MakeLevel({Big(5.0f, 30.0f, {Small(5.0f, 30.0f)})}));
        AddBlocker();
        Battle().tombstoneRoundCreate = true;
        // Connected after AddBlocker, so the list holds only characters announced later. The cast
        // is unchecked: whatever a test causes to be announced here must be a TestZombie.
        Level()->characterAdd.Connect([this](BattleCharacter* character, engine::Vector2) {
            raised.emplace_back(static_cast<TestZombie*>(character));
        });
    }
    // A wave that buys nothing: only the tombstone rule acts.
    void Wave(std::vector<std::shared_ptr<SpawnConfig>> pool = {Spawn(0, 1)}) {
        Level()->point = 0;
        Level()->WeightCharacterPick(pool);
    }
    std::vector<Tombstone*> Tombstones() const {
        std::vector<Tombstone*> tombstones;
        Control()->tombstoneNode->ForEachChild([&tombstones](engine::Node* child) {
            if (auto* tombstone = dynamic_cast<Tombstone*>(child))
                tombstones.push_back(tombstone);
        });
        return tombstones;
    }
    // Puts a plant in the cell's character slot, so that the cell no longer counts as empty.
    void Occupy(engine::Vector2i cell) {
        Battle().GetGridCell(cell).character = AddCharacter<TestPlant>(Battle().GetCellPos(cell));
    }
    void After(double seconds) { StepTo(tree.GetTime() + seconds); }

    // References and not pointers, since a raised zombie can be freed while the list still holds
    // it.
    std::vector<engine::NodeRef<TestZombie>> raised;
};

TEST_F(TombstoneRoundTest, TombstonesGoOnlyOnEmptyCellsInRangeAndEachRaisesOneZombie) {
    Battle().tombstoneRoundCreateRange = {2.0f, 3.0f};
    // Equal ends fix the number at 6. Two columns of five rows less three taken cells leave seven
    // free ones, yet the checks treat 6 as an upper limit and not as an exact count.
    Battle().tombstoneRoundCreateNum = {6.0f, 6.0f};
    const std::set<std::pair<int, int>> taken = {{2, 0}, {2, 1}, {3, 4}};
    for (const auto& [column, row] : taken)
        Occupy({column, row});
    // A fixed seed gives the same random cells on every run.
    tree.GetRandom().Seed(11);
    Wave();

    const std::vector<Tombstone*> tombstones = Tombstones();
    ASSERT_FALSE(tombstones.empty());
    EXPECT_LE(tombstones.size(), 6u);
    std::set<std::pair<int, int>> cells;
    for (Tombstone* tombstone : tombstones) {
        const engine::Vector2i cell = tombstone->gridPos;
        EXPECT_GE(cell.x, 2);
        EXPECT_LE(cell.x, 3);
        EXPECT_EQ(taken.count({cell.x, cell.y}), 0u);
        // insert reports false in second when the cell was already in the set.
        EXPECT_TRUE(cells.insert({cell.x, cell.y}).second) << "two tombstones on one cell";
        EXPECT_EQ(Battle().GetGridCell(cell).GetTombstone(), tombstone);
    }

    // 0.98 seconds is just short of the 60 frames and 0.04 more is just past them, so the zombies
    // must appear between the two checks.
    After(0.98);
    EXPECT_TRUE(raised.empty());
    After(0.04);
    ASSERT_EQ(raised.size(), tombstones.size());
    // Zombies come up in the order in which the tombstones stand under their node, so the two
    // lists match by index.
    for (std::size_t i = 0; i < raised.size(); ++i) {
        TestZombie* zombie = raised[i].Get();
        EXPECT_EQ(zombie->gridPos, tombstones[i]->gridPos);
        EXPECT_EQ(zombie->GetGlobalPosition(), tombstones[i]->GetGlobalPosition());
        // y grows downwards, so a positive offset puts the sprite below the ground while the
        // zombie rises.
        EXPECT_GT(zombie->spriteGroup->GetPosition().y, 0.0f) << "still under the ground";
        EXPECT_EQ(zombie->walks, 0);
    }
    const std::vector<nlohmann::json> spawns = Events("spawn");
    ASSERT_EQ(spawns.size(), raised.size());
    EXPECT_EQ(spawns.front()["source"], "tombstone");

    After(0.55);
    for (const engine::NodeRef<TestZombie>& zombie : raised)
        EXPECT_EQ(zombie->walks, 1);
    // Raising zombies costs the wave no points.
    EXPECT_EQ(Level()->point, 0);
}

TEST_F(TombstoneRoundTest, AWaveOnItsTimerRaisesItsTombstonesSixtyFramesLater) {
    Battle().tombstoneRoundCreateNum = {2.0f, 2.0f};
    Battle().addSpawn = {Spawn(0, 1)};
    // This wave comes from the level's own timer and not from Wave, so it has its own points and
    // its pool comes from addSpawn.
    Level()->nextRoundTimer->Start(0.5);
    StepTo(tree.GetTime() + 2.0);

    const std::vector<nlohmann::json> waves = Events("wave");
    ASSERT_EQ(waves.size(), 1u);
    const std::vector<nlohmann::json> spawns = Events("spawn");
    ASSERT_FALSE(spawns.empty());
    for (const nlohmann::json& spawn : spawns) {
        // The wave may also buy zombies in the usual way, and those do not wait, so they are
        // skipped.
        if (spawn["source"] == "tombstone") {
            EXPECT_EQ(spawn["frame"].get<int>(), waves[0]["frame"].get<int>() + 60);
        }
    }
}

TEST_F(TombstoneRoundTest, EveryLiveTombstoneRaisesAfterEachWaveWhileTheRuleIsOn) {
    // No new tombstones are made, which leaves the two placed by hand.
    Battle().tombstoneRoundCreateNum = {0.0f, 0.0f};
    Control()->plantControl->CreateTombstone({5.0f, 1.0f});
    Control()->plantControl->CreateTombstone({6.0f, 2.0f});
    const std::vector<Tombstone*> tombstones = Tombstones();
    ASSERT_EQ(tombstones.size(), 2u);

    Wave();
    After(0.5);
    // Destroyed halfway through the wait: what counts is which tombstones stand when the wait
    // ends, not when the wave came.
    tombstones[1]->Destroy();
    After(0.6);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->gridPos, (engine::Vector2i{5, 1}));

    Wave();
    After(1.05);
    // One zombie from the first wave and one from this, both from the same tombstone, which is not
    // used up by raising.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1]->gridPos, (engine::Vector2i{5, 1}));

    // The tombstone still stands, but with the rule off it raises nothing more.
    Battle().tombstoneRoundCreate = false;
    Wave();
    After(1.05);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(TombstoneRoundTest, ColumnsOutsideTheLawnStayOnItsEdge) {
    // Both ends lie beyond the right edge, so the tombstones go to the last column, 8.
    Battle().tombstoneRoundCreateRange = {12.0f, 20.0f};
    Battle().tombstoneRoundCreateNum = {4.0f, 4.0f};
    Wave();
    ASSERT_FALSE(Tombstones().empty());
    for (Tombstone* tombstone : Tombstones())
        EXPECT_EQ(tombstone->gridPos.x, 8);
}

TEST_F(TombstoneRoundTest, WaitSurvivesFreedTombstonesEmptyPoolsAndTheSceneEnding) {
    Battle().tombstoneRoundCreateNum = {3.0f, 3.0f};
    // With an empty pool tombstones are still placed, but they have no zombie to raise.
    Wave({});
    EXPECT_FALSE(Tombstones().empty());
    After(1.05);
    EXPECT_TRUE(raised.empty());

    Wave();
    // This removes the tombstones of both waves, so the wait ends with none left.
    for (Tombstone* tombstone : Tombstones())
        tombstone->Destroy();
    After(1.05);
    EXPECT_TRUE(raised.empty());

    Wave();
    After(0.5);
    // The level is replaced half a second into the wait, so whatever is still waiting must not
    // reach into the old scene.
    tree.SetCurrentSceneNow(tree.GetScenes().Instantiate("Scene/A"), "Scene/A");
    After(1.0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(TombstoneRoundTest, WaitRunsOnWhileTheTreeIsPaused) {
    Battle().tombstoneRoundCreateNum = {1.0f, 1.0f};
    Wave();
    // Paused right after the wave, so the whole wait falls in the pause and the zombie must still
    // come.
    tree.SetPaused(true);
    After(1.05);
    EXPECT_EQ(raised.size(), 1u);
    tree.SetPaused(false);
}

}  // namespace
