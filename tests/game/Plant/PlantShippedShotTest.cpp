/*
 * Plants shooters straight from their scenes, with the projectiles those scenes carry, and watches
 * real shots fly at very tough zombies. The first suite asks only that each kind hurts a zombie in
 * its lane within eight seconds. The second test searches the tree after each frame for cabbages
 * in flight and collects their targets, to show that they keep to the plant's lane.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/Plant/PlantFixture.h"

namespace {

struct ShippedKind {
    const char* folder;
    const char* kind;
};

std::ostream& operator<<(std::ostream& out, const ShippedKind& kind) {
    return out << kind.kind;
}

constexpr ShippedKind kKinds[] = {
    {"Normal", "PeaShooterSingle"},
    {"Normal", "SnowPea"},
    {"Normal", "PeaShooter"},
    {"Quimbrel", "CactusShooter"},
    {"Normal", "GatlingPea"},
    {"Normal", "CrazyGatling"},
    {"Normal", "SplitPea"},
    {"Normal", "Lobwen"},
    {"Normal", "Tossary"},
    {"Normal", "WinterMelon"},
    {"Normal", "Hurlen"},
    {"Normal", "Cactus"},
    {"Quimbrel", "CatSunflower"},
    {"Quimbrel", "GoldMelon"},
    {"Quimbrel", "HamburgerShooter"},
    {"Quimbrel", "CatPot"},
    {"Quimbrel", "WinterMelonCattail"},
    {"Normal", "Cattail"},
    {"Quimbrel", "CoinCattail"},
    {"Quimbrel", "MelonCattail"},
    {"Quimbrel", "GatlingPot"},
    {"Quimbrel", "GatlingCabbage"},
    {"Normal", "BowlingDornik"},
};

constexpr float kToughHp = 5000.0f;

// Outlives every volley of the tests; the zombie is already in the tree, so its health is set.
void Tough(TestZombie* zombie) {
    zombie->instance->hpMax = zombie->instance->hp = kToughHp;
}

// Each kind as shipped, its own projectiles included, against a tough zombie down its lane.
class PlantShippedShotTest : public PlantFixture,
                             public ::testing::WithParamInterface<ShippedKind> {};

TEST_P(PlantShippedShotTest, ItsOwnShotsReachAndHurtAZombieInItsLane) {
    TestZombie* target = Zombie("target", 760.0f, 2);
    Tough(target);
    const std::string scene = std::string("Prefab/Character/Plant/") + GetParam().folder + "/" +
                              GetParam().kind + "/" + GetParam().kind;
    // Instantiated here so that the test sets nothing but the plant's place, and a scene that
    // loads as another type fails at the assertion.
    std::unique_ptr<engine::Node> node = tree.GetScenes().Instantiate(scene);
    auto* plant = dynamic_cast<BattlePlantKind*>(node.get());
    ASSERT_NE(plant, nullptr);
    plant->SetGridPos({1, 2});
    // Ownership passes to the character layer; plant stays usable as a plain pointer into it.
    characterNode->AddChild(std::move(node));
    plant->SetGlobalPosition(Battle().GetCellPos(engine::Vector2i{1, 2}));
    Step(60 * 8);
    // Any loss of health will do, as damage and rate of fire differ from kind to kind.
    EXPECT_LT(target->instance->hp, kToughHp);
}

INSTANTIATE_TEST_SUITE_P(EveryShooter, PlantShippedShotTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.kind); });

class GatlingCabbageLobTest : public PlantFixture {
protected:
    // Walks the whole tree below the node, because shots need not be children of the plant. The
    // config name separates cabbages from other projectiles, and a shot is noted again in each
    // frame it flies, so aims holds repeats.
    void LookForCabbages(engine::Node* node) {
        if (auto* shot = dynamic_cast<BattleProjectile*>(node)) {
            if (shot->IsInsideTree() && !shot->hitOver && shot->config &&
                shot->config->name == "Cabbage")
                aims.push_back(shot->missileTarget.Get());
        }
        node->ForEachChild([this](engine::Node* child) { LookForCabbages(child); });
    }
    std::vector<BattleCharacter*> aims;
};

TEST_F(GatlingCabbageLobTest, ItsCabbagesAimAtItsOwnLaneNotAtANearerZombieElsewhere) {
    TestZombie* inLane = Zombie("inLane", 900.0f, 2);
    // Closer to the plant at column 1 than the zombie in its lane, so choosing by distance alone
    // would pick this one and fail.
    TestZombie* nearer = Zombie("nearer", 500.0f, 1);
    for (TestZombie* zombie : {inLane, nearer})
        Tough(zombie);
    std::unique_ptr<engine::Node> node = tree.GetScenes().Instantiate(
        "Prefab/Character/Plant/Quimbrel/GatlingCabbage/GatlingCabbage");
    auto* plant = static_cast<BattlePlantKind*>(characterNode->AddChild(std::move(node)));
    plant->SetGridPos({1, 2});
    plant->SetGlobalPosition(Battle().GetCellPos(engine::Vector2i{1, 2}));
    for (int i = 0; i < 60 * 4; ++i) {
        // The search follows each single step, so that a cabbage is seen before it lands.
        Step();
        LookForCabbages(tree.GetRoot());
    }
    // Without this the loop below would pass when no cabbage was ever thrown.
    ASSERT_FALSE(aims.empty());
    for (BattleCharacter* aim : aims)
        EXPECT_EQ(aim, inLane);
}

}  // namespace
