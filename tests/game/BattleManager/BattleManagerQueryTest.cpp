/*
 * Runs BattleManager's character lookups against one prepared layer of plants, zombies and a plain
 * node. The constructor gives nodes different flags, camps and positions, so each filter rule
 * shows up as a name present in or absent from a list. Results are compared by name and in order,
 * which makes the order of the Add calls part of the expected values. Later tests use the same
 * layer for counts, nearest picks, area overlaps and clearing, and add or move nodes where they
 * need to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "tests/game/BattleManager/BattleFixture.h"

namespace {

using CAMP = BattleCharacter::CAMP;
using PROCESS = BattleCharacter::PROCESS;

// Names make a failed comparison readable. A null entry becomes "null", so it shows up as a
// mismatch instead of crashing the test.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& nodes) {
    std::vector<std::string> names;
    for (T* node : nodes)
        names.push_back(node ? node->GetName() : "null");
    return names;
}

// A character layer that mixes every kind of child the filters tell apart.
class BattleManagerQueryTest : public BattleFixture {
protected:
    BattleManagerQueryTest() {
        pA = Add<TestPlant>({500, 200}, "pA");
        // canRecordNum = false keeps a character out of the default plant and zombie lists and the
        // counts, but it can still be targeted.
        Add<TestPlant>({600, 200}, "pUncounted")->instance->canRecordNum = false;
        Add<TestPlant>({300, 200}, "pInv")->processMode = PROCESS::INVINCIBLE;
        Add<TestPlant>({350, 200}, "pBullet")->processMode = PROCESS::INVINCIBLE_BULLET;
        // Near death matters for zombies alone: pNear stays in the lists below, while zNear is
        // missing from them all.
        Add<TestPlant>({450, 200}, "pNear")->instance->nearDie = true;
        pOff = Add<TestPlant>({1050, 200}, "pOff");
        dropper = Add<engine::Node2D>({700, 200}, "dropper");
        // x 1050 is the first position that counts as off screen: zIn at 1049 is inside, zEdge is
        // not.
        zIn = Add<TestZombie>({1049, 200}, "zIn");
        zEdge = Add<TestZombie>({1050, 200}, "zEdge");
        zNear = Add<TestZombie>({800, 200}, "zNear");
        zNear->instance->nearDie = true;
        Add<TestZombie>({700, 200}, "zUncounted")->instance->canRecordNum = false;
        Add<TestZombie>({900, 200}, "zInv")->processMode = PROCESS::INVINCIBLE;
        // Still a zombie by type, so GetZombie lists it, but by camp it is a target for zombies
        // and not for plants.
        Add<TestZombie>({400, 200}, "zCharmed")->camp = CAMP::PLANT;
        // gridPos is (column, row). Row and column queries read it and not the position: everyone
        // stands at the same y, yet just the characters set here turn up in row 2.
        pA->gridPos = {1, 2};
        pOff->gridPos = {3, 2};
        zIn->gridPos = {8, 2};
        zNear->gridPos = {8, 2};
    }

    TestPlant* pA = nullptr;
    TestPlant* pOff = nullptr;
    engine::Node2D* dropper = nullptr;
    TestZombie* zIn = nullptr;
    TestZombie* zEdge = nullptr;
    TestZombie* zNear = nullptr;
};

// The bool has two meanings: GetPlant and GetZombie add uncounted characters, while the other
// queries add those off screen. GetTargetCharacter takes the attacker's camp and returns the
// opposite one, leaving out INVINCIBLE characters but keeping INVINCIBLE_BULLET ones.
TEST_F(BattleManagerQueryTest, ListsFollowTheFilterRules) {
    struct Case {
        const char* query;
        std::function<std::vector<std::string>()> run;
        std::vector<std::string> expected;
    };
    BattleManager& b = Battle();
    const std::vector<Case> cases = {
        {"GetPlant()",
         [&] { return Names(b.GetPlant()); },
         {"pA", "pInv", "pBullet", "pNear", "pOff"}},
        {"GetPlant(true)",
         [&] { return Names(b.GetPlant(true)); },
         {"pA", "pUncounted", "pInv", "pBullet", "pNear", "pOff"}},
        {"GetZombie()", [&] { return Names(b.GetZombie()); }, {"zIn", "zEdge", "zInv", "zCharmed"}},
        {"GetZombie(true)",
         [&] { return Names(b.GetZombie(true)); },
         {"zIn", "zEdge", "zUncounted", "zInv", "zCharmed"}},
        {"GetCharcater()",
         [&] { return Names(b.GetCharcater()); },
         {"pA", "pUncounted", "pInv", "pBullet", "pNear", "zIn", "zUncounted", "zInv", "zCharmed"}},
        {"GetCharcater(true)",
         [&] { return Names(b.GetCharcater(true)); },
         {"pA", "pUncounted", "pInv", "pBullet", "pNear", "pOff", "zIn", "zEdge", "zUncounted",
          "zInv", "zCharmed"}},
        {"GetTargetCharacter(PLANT)",
         [&] { return Names(b.GetTargetCharacter(CAMP::PLANT)); },
         {"zIn", "zUncounted"}},
        {"GetTargetCharacter(PLANT, true)",
         [&] { return Names(b.GetTargetCharacter(CAMP::PLANT, true)); },
         {"zIn", "zEdge", "zUncounted"}},
        {"GetTargetCharacter(ZOMBIE)",
         [&] { return Names(b.GetTargetCharacter(CAMP::ZOMBIE)); },
         {"pA", "pUncounted", "pBullet", "pNear", "zCharmed"}},
        {"GetTargetCharacter(ZOMBIE, true)",
         [&] { return Names(b.GetTargetCharacter(CAMP::ZOMBIE, true)); },
         {"pA", "pUncounted", "pBullet", "pNear", "pOff", "zCharmed"}},
        {"GetRowCharacter(2)", [&] { return Names(b.GetRowCharacter(2)); }, {"pA", "zIn"}},
        {"GetRowCharacter(2, true)",
         [&] { return Names(b.GetRowCharacter(2, true)); },
         {"pA", "pOff", "zIn"}},
        {"GetColumnCharacter(8)", [&] { return Names(b.GetColumnCharacter(8)); }, {"zIn"}},
        {"GetRowColumnCharacter(2, 3, true)",
         [&] { return Names(b.GetRowColumnCharacter(2, 3, true)); },
         {"pOff"}},
        {"GetRowColumnCharacter(2, 3)", [&] { return Names(b.GetRowColumnCharacter(2, 3)); }, {}},
        {"FromArray(PLANT, [])",
         [&] {
             // An empty array falls back to the whole layer, limited to the screen: zEdge is
             // absent even though the flag is true. Passing no area, in the last row, also falls
             // back but honours the flag. The type is spelled out because {} gives the template
             // nothing to deduce from.
             return Names(b.GetTargetCharacterFromArray<BattleCharacter>(CAMP::PLANT, {}, true));
         },
         {"zIn", "zUncounted"}},
        {"FromArray(PLANT, mixed)",
         [&] {
             // The plain node, the null, the near-death zombie and the plant are skipped. What
             // remains keeps the order of the array, so with the flag zEdge comes before zIn,
             // unlike in the tree.
             std::vector<engine::Node2D*> arr{dropper, zEdge, zNear, zIn, pA, nullptr};
             return Names(b.GetTargetCharacterFromArray(CAMP::PLANT, arr));
         },
         {"zIn"}},
        {"FromArray(PLANT, mixed, true)",
         [&] {
             std::vector<engine::Node2D*> arr{dropper, zEdge, zNear, zIn, pA, nullptr};
             return Names(b.GetTargetCharacterFromArray(CAMP::PLANT, arr, true));
         },
         {"zEdge", "zIn"}},
        {"FromArea(PLANT, no area)",
         [&] { return Names(b.GetTargetCharacterFromArea(CAMP::PLANT, nullptr, true)); },
         {"zIn", "zEdge", "zUncounted"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.query;
}

// The five plants include the near-death and the off-screen one. The four zombies are zIn, zEdge,
// zInv and zCharmed, and the total is 5 + 4.
TEST_F(BattleManagerQueryTest, CountsSkipUncountedAndNearDeathZombies) {
    EXPECT_EQ(Battle().GetPlantNum(), 5);
    EXPECT_EQ(Battle().GetZombieNum(), 4);
    EXPECT_EQ(Battle().GetCharacterNum(), 9);
}

TEST_F(BattleManagerQueryTest, EveryQueryReturnsAFreshList) {
    std::vector<BattleCharacter*> first = Battle().GetCharcater();
    first.clear();
    EXPECT_EQ(Battle().GetCharcater().size(), 9u);
    // QueueFree takes effect when the tree steps. Afterwards zUncounted is the one on-screen
    // target left, as zEdge is off screen.
    zIn->QueueFree();
    Step();
    EXPECT_EQ(Names(Battle().GetTargetCharacter(CAMP::PLANT)),
              std::vector<std::string>{"zUncounted"});
}

TEST_F(BattleManagerQueryTest, NearestIsLeftmostThenHighest) {
    // pInv at 300 is further left but can't be targeted, so pBullet at 350 wins over zCharmed at
    // 400.
    EXPECT_EQ(Battle().GetNearTargetCharacter(CAMP::ZOMBIE)->GetName(), "pBullet");
    auto* low = Add<TestZombie>({600, 300}, "low");
    auto* high = Add<TestZombie>({600, 100}, "high");
    // Both newcomers stand at x 600, so the smaller y decides: 100 beats 300.
    EXPECT_EQ(Battle().GetNearTargetCharacter(CAMP::PLANT), high);

    std::vector<BattleCharacter*> arr{low, zEdge, high};
    EXPECT_EQ(Battle().GetNearCharacterFromArray(arr), high);
    // The search sorts the caller's own vector by x and then y, so code that relies on its order
    // must pass a copy. Off-screen entries aren't filtered here; zEdge is merely last.
    EXPECT_EQ(Names(arr), (std::vector<std::string>{"high", "low", "zEdge"}));
    std::vector<BattleCharacter*> empty;
    EXPECT_EQ(Battle().GetNearCharacterFromArray(empty), nullptr);
}

// zNear isn't in the list being moved and stays at 800, but a near-death zombie is no target, so
// nothing is found.
TEST_F(BattleManagerQueryTest, NearestIsNoneWithoutAVisibleTarget) {
    for (BattleZombie* zombie : Battle().GetZombie(true))
        zombie->SetGlobalPosition({1100, 200});
    EXPECT_EQ(Battle().GetNearTargetCharacter(CAMP::PLANT), nullptr);
    EXPECT_EQ(Names(Battle().GetTargetCharacter(CAMP::PLANT, true)).size(), 3u);
}

TEST_F(BattleManagerQueryTest, AreaQueryListsTargetsOncePerOverlappingArea) {
    // The area is placed by global position because its parent stands elsewhere; a local one would
    // be shifted by the parent.
    auto addArea = [](engine::Node* parent, engine::Vector2 pos) {
        auto* area = parent->CreateChild<engine::Area2D>("Area");
        area->CreateShape<engine::RectangleShape>(engine::Vector2{40, 40});
        area->SetGlobalPosition(pos);
        return area;
    };
    addArea(zIn, {500, 500});
    addArea(zIn, {510, 500});
    addArea(zNear, {500, 500});
    addArea(pA, {500, 500});
    addArea(dropper, {500, 500});
    addArea(zEdge, {500, 500});
    engine::Area2D* check = addArea(control, {500, 500});

    // zIn owns two overlapping areas and is listed twice, so a caller that deals damage per entry
    // would hit it twice. zEdge's area overlaps as well, but the screen check uses the character's
    // own position of x 1050.
    EXPECT_EQ(Names(Battle().GetTargetCharacterFromArea(CAMP::PLANT, check)),
              (std::vector<std::string>{"zIn", "zIn"}));
    EXPECT_EQ(Names(Battle().GetTargetCharacterFromArea(CAMP::PLANT, check, true)),
              (std::vector<std::string>{"zIn", "zIn", "zEdge"}));
    EXPECT_EQ(Battle().GetNearTargetCharacterFromArea(CAMP::ZOMBIE, check), pA);
}

TEST_F(BattleManagerQueryTest, ClearFreesWhatTheCountingListsHoldWithoutDestroy) {
    // A NodeRef can be asked whether its node still exists; the raw pA would dangle once the node
    // is freed.
    engine::NodeRef<TestPlant> plant = pA;
    // Clears what GetZombie() lists, so zUncounted survives, and leaves all six plants alone.
    Battle().ClearZombie();
    Step();
    EXPECT_EQ(Names(Battle().GetZombie(true)), std::vector<std::string>{"zUncounted"});
    EXPECT_EQ(Battle().GetPlant(true).size(), 6u);

    Battle().ClearCharacter();
    // Must be checked before the Step, while the node still exists. No destroy effects ran, so
    // clearing frees characters without going through their death.
    EXPECT_FALSE(plant->IsDestroyed());
    EXPECT_EQ(plant->destroyEffects, 0);
    Step();
    EXPECT_FALSE(plant.IsValid());
    EXPECT_EQ(Names(Battle().GetPlant(true)), std::vector<std::string>{"pUncounted"});
}

// The nodes are still in the tree, but lookups reach them through currentBattleControl. Unlike the
// geometry calls, which fall back to a default lawn, these return null, an empty list or zero.
TEST_F(BattleManagerQueryTest, NoBattleMeansNoControllersAndEmptyLists) {
    Battle().currentBattleControl = nullptr;
    EXPECT_EQ(Battle().GetPlantControl(), nullptr);
    EXPECT_EQ(Battle().GetSunControl(), nullptr);
    EXPECT_EQ(Battle().GetSeedBank(), nullptr);
    EXPECT_EQ(Battle().GetLevelControl(), nullptr);
    EXPECT_TRUE(Battle().GetCharcater(true).empty());
    EXPECT_TRUE(Battle().GetTargetCharacter(CAMP::PLANT, true).empty());
    EXPECT_EQ(Battle().GetNearTargetCharacter(CAMP::PLANT), nullptr);
    EXPECT_EQ(Battle().GetCharacterNum(), 0);
    EXPECT_EQ(Battle().CreateSun(25.0f), nullptr);
}

}  // namespace
