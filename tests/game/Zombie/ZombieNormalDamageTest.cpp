/*
 * Checks what a walking zombie loses as damage mounts: the arm and head from its body, the cone,
 * bucket or door from its armour. A test spawns a zombie, steps the scene, sends damage through
 * HpDecrease on its instance and then reads the result from the parts recorded, the drop node, the
 * skeleton slots or the event log. Hits are worked out from the hp at that moment, so armour has
 * to be spent before a body hit is measured. The drop test repeats one scenario for each DropCase,
 * while the others spawn the variant they need themselves.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "skeleton/Skeleton.h"
#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

// Helpers shared by the body tests and, by inheritance, the parameterised drop test below.
class ZombieNormalDamageTest : public ZombieFixture {
protected:
    // Damage that takes the body from full health to just below a fraction of it.
    static void HurtBodyTo(ZombieNormal* zombie, float fraction) {
        // The hit is counted from the current body hp. With hp and hpMax at 300 and a fraction of
        // 0.5 it is 300 - 150 + 1 = 151, which leaves 149, one below the threshold, provided no
        // armour takes a share.
        CharacterInstance& instance = *zombie->instance;
        instance.HpDecrease(instance.hp - fraction * instance.hpMax + 1.0f);
    }
    static bool HatShown(ZombieNormal* zombie) {
        // A skeleton without the slot counts as not shown, so only a true result proves that the
        // slot exists and holds an attachment.
        const skeleton::Slot* hat = zombie->GetBodySprite()->GetSkeleton()->FindSlot("Hat");
        return hat && hat->GetAttachment() != nullptr;
    }
    static bool DoorShown(ZombieNormal* zombie) {
        const skeleton::Slot* door = zombie->GetBodySprite()->GetSkeleton()->FindSlot("Door");
        return door && door->GetAttachment() != nullptr;
    }
    // Spends the whole piece in one hit, leaving the body untouched.
    static void Spend(ZombieNormal* zombie) {
        // Reads the front piece, so the zombie must still wear armour: front() on an empty list is
        // undefined.
        zombie->instance->HpDecrease(zombie->instance->armorList.front().hp);
    }
};

TEST_F(ZombieNormalDamageTest, TheArmGoesAtStageZeroFromTheArmSlot) {
    RecordingWalker* walker = SpawnRecording(kPlain);
    Step(1);
    const std::vector<float>& breakPoint = walker->instance->breakPoint;
    ASSERT_EQ(breakPoint.size(), 2u);
    // Break point 0 belongs to the arm and 1 to the head. Falling just below the first one must
    // give stage 0 and exactly one part.
    HurtBodyTo(walker, breakPoint[0]);

    EXPECT_EQ(walker->instance->breakPointStage, 0);
    ASSERT_EQ(walker->parts.size(), 1u);
    EXPECT_EQ(walker->parts[0].name, "Arm");
    // Compares node pointers, so the part must start from this walker's own slot node and not
    // merely from one at the same place.
    EXPECT_EQ(walker->parts[0].marker, walker->FindUnique<engine::Node2D>("ArmSlotNode"));
    EXPECT_EQ(walker->parts[0].velocity, (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(ZombieNormalDamageTest, TheHeadFliesAtStageOneAndTakesEveryArmourPiece) {
    // The head's launch velocity is checked as a range, so twenty fresh walkers sample it instead
    // of one.
    for (int run = 0; run < 20; ++run) {
        RecordingWalker* walker = SpawnRecording(kCone);
        Step(1);
        ASSERT_EQ(walker->instance->armorList.size(), 1u);
        // Past the cone, to just below the head's break point.
        walker->instance->HpDecrease(walker->instance->armorList.front().hp);
        // HurtBodyTo looks at body hp alone, which is why the cone is spent first. This single hit
        // crosses both break points, so two parts come off and the head is parts[1].
        HurtBodyTo(walker, walker->instance->breakPoint[1]);

        EXPECT_TRUE(walker->instance->armorList.empty());
        ASSERT_EQ(walker->parts.size(), 2u);
        const RecordingWalker::Part& head = walker->parts[1];
        EXPECT_EQ(head.name, "Head");
        EXPECT_EQ(head.marker, walker->FindUnique<engine::Node2D>("HeadSlotNode"));
        EXPECT_GE(head.velocity.x, -20.0f);
        EXPECT_LE(head.velocity.x, 120.0f);
        EXPECT_GE(head.velocity.y, -370.0f);
        EXPECT_LE(head.velocity.y, -330.0f);
        walker->QueueFree();
    }
}

TEST_F(ZombieNormalDamageTest, APlantHeadIsHiddenInsteadOfThrown) {
    RecordingWalker* walker = SpawnRecording(kPlain, 2, ZombieNormal::ZOMBIETYPE::PLANT);
    Step(1);
    // The hit passes the head's break point, yet the arm stays the only recorded part; the head
    // shows its loss by its slot node turning invisible.
    HurtBodyTo(walker, walker->instance->breakPoint[1]);

    ASSERT_EQ(walker->parts.size(), 1u);
    EXPECT_EQ(walker->parts[0].name, "Arm");
    EXPECT_FALSE(walker->FindUnique<engine::Node2D>("HeadSlotNode")->IsVisible());
}

// One armour piece with the launch it must get: a range for sideways speed and for spin, but a
// single value for vy, which is compared with a small tolerance.
struct DropCase {
    const char* label;
    const Variant* variant;
    const char* dropNode;
    float minVx, maxVx, vy;
    float minSpin, maxSpin;
};

// GoogleTest finds this overload by argument type and prints the label; without it a failing case
// would be shown as raw bytes.
void PrintTo(const DropCase& value, std::ostream* out) {
    *out << value.label;
}

class ZombieNormalDropTest : public ZombieNormalDamageTest,
                             public ::testing::WithParamInterface<DropCase> {};

TEST_P(ZombieNormalDropTest, ALostPieceIsThrownByItsDropNodeAndThenLeavesTheLook) {
    const DropCase& drop = GetParam();
    ZombieNormal* zombie = Spawn(*drop.variant);
    Step(1);
    auto* node = zombie->FindUnique<BoneNodeArmorDrop>(drop.dropNode);
    ASSERT_NE(node, nullptr);
    // Picks which slot to look at and whether the shake node should be visible.
    // "ScreendoorBoneNode" gives true, so Door is read; "ConeBoneNode" gives false, so Hat is read
    // and the shake node must be hidden.
    const bool door = std::string(drop.dropNode) == "ScreendoorBoneNode";
    auto* shake = zombie->FindUnique<BoneNodeShake>("ScreendoorBoneNodeShake");
    EXPECT_EQ(shake->IsVisible(), door);
    EXPECT_TRUE(door ? DoorShown(zombie) : HatShown(zombie));

    Spend(zombie);
    EXPECT_TRUE(node->IsDropping());
    // The shake node must be hidden as soon as the drop starts, although the slot keeps its
    // attachment until the drop is over.
    EXPECT_FALSE(shake->IsVisible());
    const DropStart start = MeasureDrop(*node);
    // The 0.01 margin absorbs float error at the ends of a range: a cone passes from 54.99 to
    // 75.01.
    EXPECT_GE(start.vx, drop.minVx - 0.01f);
    EXPECT_LE(start.vx, drop.maxVx + 0.01f);
    EXPECT_NEAR(start.vy, drop.vy, 0.05f);
    EXPECT_GE(start.spin, drop.minSpin - 0.01f);
    EXPECT_LE(start.spin, drop.maxSpin + 0.01f);
    // The look changes only once the piece is off.
    EXPECT_TRUE(door ? DoorShown(zombie) : HatShown(zombie));

    // Waits 0.1 s beyond the drop time. The zombie wore a single piece, so neither slot may hold
    // an attachment afterwards.
    StepSeconds(kDropTime + 0.1);
    EXPECT_FALSE(node->IsDropping());
    EXPECT_FALSE(HatShown(zombie));
    EXPECT_FALSE(DoorShown(zombie));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ZombieNormalDropTest,
    ::testing::Values(DropCase{"Cone", &kCone, "ConeBoneNode", 55, 75, 70, 50, 90},
                      DropCase{"Bucket", &kBucket, "BucketBoneNode", 55, 75, 70, 50, 90},
                      DropCase{"Screendoor", &kScreendoor, "ScreendoorBoneNode", -10, -5, 20, -20,
                               10}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZombieNormalDamageTest, ASpentPieceIsLoggedWithTheStateItLeftTheZombieIn) {
    // Lane 3 and x 650 are passed in explicitly so that the logged values can be matched against
    // them.
    ZombieNormal* zombie = Spawn(kCone, 3, 650.0f);
    Step(2);
    Spend(zombie);
    std::vector<nlohmann::json> breaks = Events("armorBreak");
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0]["kind"], "ZombieCone");
    EXPECT_EQ(breaks[0]["armor"], "Cone");
    EXPECT_EQ(breaks[0]["lane"], 3);
    // Position gets a tolerance of one unit, while kind, armour, lane and state must match
    // exactly.
    EXPECT_NEAR(breaks[0]["x"].get<double>(), 650.0, 1.0);
    EXPECT_EQ(breaks[0]["state"], "Walk");
}

TEST_F(ZombieNormalDamageTest, AHitDoorShakesExceptWhileEating) {
    ZombieNormal* zombie = Spawn(kScreendoor);
    Step(1);
    auto* shake = zombie->FindUnique<BoneNodeShake>("ScreendoorBoneNodeShake");
    zombie->instance->HpDecrease(10.0f);
    EXPECT_TRUE(shake->IsShaking());
    // Lets the first shake run out, so that a shake seen later could only come from the second
    // hit.
    Step(30);
    EXPECT_FALSE(shake->IsShaking());

    // The plant stands 10 units to the left with 3000 hp, enough to keep the zombie in Eat while
    // the door is hit again.
    AddPlant(5, 2, kZombieX - 10.0f, 3000.0f);
    Step(2);
    ASSERT_TRUE(zombie->bodyChart.IsInState("Eat"));
    EXPECT_FALSE(shake->enabled);
    zombie->instance->HpDecrease(10.0f);
    EXPECT_FALSE(shake->IsShaking());
}

}  // namespace
}  // namespace zombietest
