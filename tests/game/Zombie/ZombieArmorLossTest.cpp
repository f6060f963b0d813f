/*
 * Breaks worn pieces off zombies and checks what follows at once and after the drop: the thrown
 * node, the state chart, the skin, physique and canControl. A table case narrows the armour with
 * WearOnly, reaches its state with Enter and then breaks the piece with Spend; that order matters
 * because Spend hits whatever stands first in armorList. The single tests below reuse these
 * helpers for cases the table can't hold, such as two helmets, a missing node or preset, and
 * deaths in states of a kind's own. Checks made with no step after the hit demand that the
 * reaction happens inside HpDecrease itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootball.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballBlack/ZombieFootballBlack.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballSpecial/ZombieFootballSpecial.h"
#include "game/Character/Zombie/Normal/ZombieLadder/ZombieLadder.h"
#include "game/Character/Zombie/Normal/ZombiePaper/ZombiePaper.h"
#include "game/Character/Zombie/Quimbrel/ZombieDiamond/ZombieDiamond.h"
#include "game/Character/Zombie/Quimbrel/ZombieShieldArmor/ZombieShieldArmor.h"
#include "game/Character/Zombie/Quimbrel/ZombieSleeper/ZombieSleeper.h"
#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

using PHYSIQUE = BattleZombie::PHYSIQUE;

class ZombieArmorLossTest : public ZombieFixture {
protected:
    // Leaves the zombie wearing only that piece.
    static void WearOnly(BattleZombieKind* zombie, const std::string& name) {
        // A reference, so the erase below edits the zombie's live list and not a copy.
        std::vector<ArmorInstance>& armor = zombie->instance->armorList;
        std::erase_if(armor, [&name](const ArmorInstance& piece) { return piece.name != name; });
        // Catches a misspelt name or a piece the scene doesn't wear, which would leave the list
        // empty and Spend without a front piece.
        ASSERT_EQ(armor.size(), 1u) << name;
        // The list was edited directly, so the skin has to be rebuilt by hand to match it.
        zombie->SkinRefresh();
    }
    // Spends the first piece in one hit, leaving the body untouched.
    static void Spend(BattleZombieKind* zombie) {
        // The damage is exactly the piece's remaining hp, so nothing is left over for the body.
        // The list must not be empty, since front() on an empty vector is undefined.
        zombie->instance->HpDecrease(zombie->instance->armorList.front().hp);
    }
    // Reads track 0 without a null check, so call it only while a clip is playing there.
    static std::string Clip(BattleZombieKind* zombie) {
        return zombie->GetBodySprite()->GetAnimationState()->GetCurrent(0)->AnimationName();
    }
    static bool Listed(BattleZombieKind* zombie, const std::string& name) {
        return std::any_of(zombie->instance->armorList.begin(), zombie->instance->armorList.end(),
                           [&name](const ArmorInstance& piece) { return piece.name == name; });
    }
    // Takes a fresh zombie into the state a case starts from.
    void Enter(BattleZombieKind* zombie, const std::string& state) {
        // "Walk" has no branch: a fresh zombie is expected to be walking after the two steps
        // below.
        if (state == "Idle")
            zombie->Idle();
        if (state == "Ladder")
            zombie->bodyChart.SendEvent("WalkToLadder");
        // The plant stands in lane 2, the default lane of Spawn, 10 units to the left of the
        // zombie and so within its bite. With 5000 hp it outlasts the test.
        if (state == "Eat")
            AddPlant(5, 2, kZombieX - 10.0f, 5000.0f);
        Step(2);
        // A fatal failure here leaves this helper alone; the calling test goes on.
        ASSERT_EQ(zombie->bodyChart.CurrentState(), state);
    }
};

// One row of the table: which piece is worn in which state, and what must be seen right after it
// breaks and again once it has landed.
struct LossCase {
    std::string label;
    const char* scene;
    const char* armor;
    const char* state;
    // The BoneNodeArmorDrop that throws the piece; it is looked up by this name before the hit.
    const char* dropNode;
    // Picks the expected throw. True means vx 55 to 75, vy 70 and spin 50 to 90; false means a
    // weak throw the other way, vx -10 to -5, vy 20 and spin -20 to 10.
    bool head;
    // The front piece's shake node, hidden as the piece goes.
    const char* shake;
    // The state straight after the hit, with no frame stepped in between.
    const char* stateAfter;
    // The physique at once and once the piece has landed.
    PHYSIQUE physiqueAtOnce;
    // Differs from physiqueAtOnce for the diamond alone, which stays HEAVY until its piece has
    // landed and is NORMAL afterwards.
    PHYSIQUE physiqueLanded;
};

// GoogleTest finds this by the argument's namespace and prints the label in place of the raw bytes
// of the struct.
void PrintTo(const LossCase& value, std::ostream* out) {
    *out << value.label;
}

// A function-local static is built on the first call, so the list is ready whenever the suite
// registration below asks for it.
const std::vector<LossCase>& LossCases() {
    constexpr PHYSIQUE kHeavy = PHYSIQUE::HEAVY;
    constexpr PHYSIQUE kNormal = PHYSIQUE::NORMAL;
    // The ladder and the paper appear once per starting state because the reaction depends on it.
    // A ladder lost in Walk leads to WalkLadder and in Eat to EatLadder, but Idle and Ladder stay
    // as they are. A paper lost in Walk or Eat leads to Angry, while Idle stays Idle.
    static const std::vector<LossCase> cases{
        {"Diamond", ZombieDiamond::kScenePath, "Diamond", "Walk", "ArmorHeadBoneNode", true,
         nullptr, "Walk", kHeavy, kNormal},
        {"ShieldHelmet", ZombieShieldArmor::kScenePath, "HelmetDefend", "Walk", "ArmorHeadBoneNode",
         true, nullptr, "Walk", kHeavy, kHeavy},
        {"Shield", ZombieShieldArmor::kScenePath, "Shield", "Walk", "ArmorFrontBoneNode", false,
         "ArmorFrontBoneNodeShake", "Walk", kNormal, kNormal},
        {"SleepHat", ZombieSleeper::kScenePath, "SleepHat", "Walk", "SleepHatBoneNode", true,
         nullptr, "Walk", kNormal, kNormal},
        {"Helmet", ZombieFootball::kScenePath, "Helmet", "Eat", "HelmetBoneNode", true, nullptr,
         "Eat", kNormal, kNormal},
        {"HelmetSpecial", ZombieFootballSpecial::kScenePath, "HelmetSpecial", "Walk",
         "HelmetBoneNode", true, nullptr, "Walk", kNormal, kNormal},
        {"LadderWalking", ZombieLadder::kScenePath, "Ladder", "Walk", "LadderBoneNode", false,
         "LadderBoneNodeShake", "WalkLadder", kNormal, kNormal},
        {"LadderEating", ZombieLadder::kScenePath, "Ladder", "Eat", "LadderBoneNode", false,
         "LadderBoneNodeShake", "EatLadder", kNormal, kNormal},
        {"LadderIdle", ZombieLadder::kScenePath, "Ladder", "Idle", "LadderBoneNode", false,
         "LadderBoneNodeShake", "Idle", kNormal, kNormal},
        {"LadderPlacing", ZombieLadder::kScenePath, "Ladder", "Ladder", "LadderBoneNode", false,
         "LadderBoneNodeShake", "Ladder", kNormal, kNormal},
        {"PaperWalking", ZombiePaper::kScenePath, "Paper", "Walk", "PaperBoneNode", false,
         "PaperBoneNodeShake", "Angry", kNormal, kNormal},
        {"PaperEating", ZombiePaper::kScenePath, "Paper", "Eat", "PaperBoneNode", false,
         "PaperBoneNodeShake", "Angry", kNormal, kNormal},
        {"PaperIdle", ZombiePaper::kScenePath, "Paper", "Idle", "PaperBoneNode", false,
         "PaperBoneNodeShake", "Idle", kNormal, kNormal},
    };
    return cases;
}

class ZombieArmorLossTableTest : public ZombieArmorLossTest,
                                 public ::testing::WithParamInterface<LossCase> {};

TEST_P(ZombieArmorLossTableTest, ThePieceFliesFromItsNodeAndTheKindReactsInOrder) {
    const LossCase& loss = GetParam();
    auto* zombie = Spawn<BattleZombieKind>(loss.scene);
    ASSERT_NE(zombie, nullptr);
    WearOnly(zombie, loss.armor);
    Enter(zombie, loss.state);
    // Found before the hit, so the same node can be followed through the throw and the landing.
    auto* node = zombie->FindUnique<BoneNodeArmorDrop>(loss.dropNode);
    ASSERT_NE(node, nullptr);
    // Null for head pieces, which skips both shake checks.
    BoneNodeShake* shake = loss.shake ? zombie->FindUnique<BoneNodeShake>(loss.shake) : nullptr;
    if (shake) {
        EXPECT_TRUE(shake->IsVisible());
    }

    // No frame passes before the next four checks, so state, physique, throw and shake node must
    // all have changed within this call.
    Spend(zombie);
    EXPECT_EQ(zombie->bodyChart.CurrentState(), loss.stateAfter);
    EXPECT_EQ(zombie->physique, loss.physiqueAtOnce);
    EXPECT_TRUE(node->IsDropping());
    if (shake) {
        EXPECT_FALSE(shake->IsVisible());
    }
    // Steps one frame to measure the throw, so it has to be the first step after the hit; later
    // the speed would hold more than one frame of gravity.
    const DropStart start = MeasureDrop(*node);
    if (loss.head) {
        // The 0.01 allows for rounding when a small change of position is divided by the frame
        // time.
        EXPECT_GE(start.vx, 55.0f - 0.01f);
        EXPECT_LE(start.vx, 75.0f + 0.01f);
        EXPECT_NEAR(start.vy, 70.0f, 0.05f);
        EXPECT_GE(start.spin, 50.0f - 0.01f);
        EXPECT_LE(start.spin, 90.0f + 0.01f);
    } else {
        EXPECT_GE(start.vx, -10.0f - 0.01f);
        EXPECT_LE(start.vx, -5.0f + 0.01f);
        EXPECT_NEAR(start.vy, 20.0f, 0.05f);
        EXPECT_GE(start.spin, -20.0f - 0.01f);
        EXPECT_LE(start.spin, 10.0f + 0.01f);
    }
    EXPECT_FALSE(zombie->instance->canControl);
    // State and clip names differ here: WalkLadder plays the clip "Walk", and EatLadder below
    // plays "Eat".
    if (std::string(loss.state) == "Walk" && std::string(loss.stateAfter) == "WalkLadder") {
        EXPECT_EQ(Clip(zombie), "Walk");
    }
    if (std::string(loss.stateAfter) == "EatLadder") {
        EXPECT_EQ(Clip(zombie), "Eat");
    }

    // Stops just under a tenth of a second before the drop ends; the 0.2 s below then carries the
    // clock past the end. The physique must hold its first value until then.
    StepSeconds(kDropTime - 0.1);
    EXPECT_TRUE(node->IsDropping());
    EXPECT_EQ(zombie->physique, loss.physiqueAtOnce);
    StepSeconds(0.2);
    EXPECT_FALSE(node->IsDropping());
    EXPECT_EQ(zombie->physique, loss.physiqueLanded);
    // Control stays off after the landing for each piece but HelmetSpecial, whose loss gives it
    // back.
    EXPECT_EQ(zombie->instance->canControl, std::string(loss.armor) == "HelmetSpecial");
    // The look has lost the piece.
    const skeleton::Skin& skin = zombie->GetBodySprite()->GetSkeleton()->GetSkin();
    // Both slots are checked for each piece. WearOnly left nothing else on, so neither may show an
    // attachment.
    for (const char* slot : {"Hat", "Front"}) {
        const skeleton::SkeletonData& data = zombie->GetBodySprite()->GetSkeleton()->Data();
        EXPECT_EQ(skin.GetAttachment(data.FindSlotIndex(slot), data.FindAttachmentName(slot)),
                  nullptr)
            << slot;
    }
}

// The label becomes the last part of the test's name, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pieces, ZombieArmorLossTableTest, ::testing::ValuesIn(LossCases()),
                         [](const auto& info) { return info.param.label; });

TEST_F(ZombieArmorLossTest, ASecondHelmetOnAThrownNodeGoesAtOnce) {
    auto* zombie = Spawn<ZombieFootball>(ZombieFootball::kScenePath);
    ASSERT_NE(zombie, nullptr);
    // Puts a copy of the helmet behind the first, so the zombie has two pieces but one
    // HelmetBoneNode to throw them from.
    zombie->instance->armorList.push_back(zombie->instance->armorList.front());
    // The new name makes the second piece the one that gives control back, which shows below that
    // its loss was handled.
    zombie->instance->armorList.back().name = "HelmetSpecial";
    Step(1);
    // Spends the original helmet, as it is still at the front. The wait then runs until the node
    // has finished its drop and is hidden.
    Spend(zombie);
    StepSeconds(kDropTime + 0.1);
    ASSERT_FALSE(zombie->FindUnique<BoneNodeArmorDrop>("HelmetBoneNode")->IsVisible());
    ASSERT_FALSE(zombie->instance->canControl);

    // The renamed piece is now at the front. Its node is already used up, so control, list and
    // skin are checked with no wait for a drop.
    Spend(zombie);
    EXPECT_TRUE(zombie->instance->canControl);
    EXPECT_TRUE(zombie->instance->armorList.empty());
    ExpectSkinOf(*zombie->GetBodySprite(), {"Head", "Normal", "ArmWholeNormal"});
}

TEST_F(ZombieArmorLossTest, APaperLostWhileEatingStandsAngryThenRunsAndBitesAgain) {
    auto* zombie = Spawn<ZombiePaper>(ZombiePaper::kScenePath);
    ASSERT_NE(zombie, nullptr);
    LawnPlant* plant = AddPlant(5, 2, kZombieX - 10.0f, 5000.0f);
    Step(2);
    ASSERT_TRUE(zombie->bodyChart.IsInState("Eat"));
    Spend(zombie);
    ASSERT_TRUE(zombie->bodyChart.IsInState("Angry"));
    // Both values are taken after the switch to Angry, so any bite or step made during the stand
    // would show against them.
    const float hp = plant->instance->hp;
    const float x = zombie->GetGlobalPosition().x;
    // "Angry" lasts 1.0 s at factor 1.
    StepSeconds(0.9);
    EXPECT_TRUE(zombie->bodyChart.IsInState("Angry"));
    EXPECT_FLOAT_EQ(plant->instance->hp, hp);
    // An exact comparison on purpose: the zombie may not move at all while it stands.
    EXPECT_EQ(zombie->GetGlobalPosition().x, x);
    // Brings the total to 1.1 s, just past the end of the 1.0 s clip.
    StepSeconds(0.2);
    // The plant is still in reach: the first angry frame goes on to bite.
    EXPECT_TRUE(zombie->bodyChart.IsInState("EatAngry"));
    StepSeconds(1.0);
    // The plant must lose over 50 hp in the second since, which a single stray small bite would
    // not prove.
    EXPECT_LT(plant->instance->hp, hp - 50.0f);
}

TEST_F(ZombieArmorLossTest, AnAngryPaperWalksAtFourTimesItsClipsPace) {
    // Lanes 1 and 3 keep the two zombies out of each other's way.
    auto* paper = Spawn<ZombiePaper>(ZombiePaper::kScenePath, 1);
    auto* calm = Spawn<ZombiePaper>(ZombiePaper::kScenePath, 3);
    ASSERT_TRUE(paper && calm);
    Step(1);
    Spend(paper);
    // Covers the 1.0 s of "Angry" and leaves 0.3 s for the change to WalkAngry.
    StepSeconds(1.0 + 0.3);
    ASSERT_TRUE(paper->bodyChart.IsInState("WalkAngry"));
    // These events take the calm zombie to WalkAngry through its chart, with its paper still on.
    calm->bodyChart.SendEvent("WalkToAngry");
    calm->bodyChart.SendEvent("AngryToWalkAngry");
    // A calm paper forced into WalkAngry at a quarter of the speed plays the clip at its own pace.
    calm->animeScaleFactor = 0.25f;
    // The angry paper is measured from here, the calm one half a second later. Their distances are
    // therefore divided by 0.5 + 2.0 = 2.5 s and by 2.0 s.
    const float paperX = paper->GetGlobalPosition().x;
    StepSeconds(0.5);
    const float calmX = calm->GetGlobalPosition().x;
    StepSeconds(2.0);
    // Walking lowers x, so start minus end gives a positive pace.
    const float paperPace = (paperX - paper->GetGlobalPosition().x) / 2.5f;
    const float clipPace = (calmX - calm->GetGlobalPosition().x) / 2.0f;
    // Without this, two zombies standing still would pass the next check, as 0 is near 4 times 0.
    EXPECT_GT(paperPace, 0.0f);
    // The tolerance is a tenth of the expected pace: a clip pace of 10 allows 36 to 44.
    EXPECT_NEAR(paperPace, 4.0f * clipPace, 0.4f * clipPace);
}

TEST_F(ZombieArmorLossTest, PlacingTheLadderEndsInWalkLadderAndKeepsThePiece) {
    auto* zombie = Spawn<ZombieLadder>(ZombieLadder::kScenePath);
    ASSERT_NE(zombie, nullptr);
    Step(1);
    zombie->Ladder();
    ASSERT_TRUE(zombie->bodyChart.IsInState("Ladder"));
    EXPECT_EQ(Clip(zombie), "Ladder");
    // "Ladder" lasts 1.6 s at factor 1.
    StepSeconds(1.5);
    EXPECT_TRUE(zombie->bodyChart.IsInState("Ladder"));
    // Now 1.7 s in, past the 1.6 s clip, so the state has moved on by itself.
    StepSeconds(0.2);
    EXPECT_TRUE(zombie->bodyChart.IsInState("WalkLadder"));
    EXPECT_EQ(Clip(zombie), "Walk");
    // Placing is not losing: the piece stays in the list and its skin stays on, though the state
    // is the one a broken ladder leads to.
    EXPECT_TRUE(Listed(zombie, "Ladder"));
    ExpectSkinOf(*zombie->GetBodySprite(), {"Head", "ArmWhole", "Ladder1"});
}

TEST_F(ZombieArmorLossTest, AHitFrontPieceShakesAndOnlyTheShieldStaysStillWhileEating) {
    struct Front {
        const char* scene;
        const char* shake;
        // Whether the shake node is switched off while the zombie eats.
        bool stillWhileEating;
    };
    for (const Front& front :
         {Front{ZombieShieldArmor::kScenePath, "ArmorFrontBoneNodeShake", true},
          Front{ZombieLadder::kScenePath, "LadderBoneNodeShake", false},
          Front{ZombiePaper::kScenePath, "PaperBoneNodeShake", false}}) {
        auto* zombie = Spawn<BattleZombieKind>(front.scene);
        ASSERT_NE(zombie, nullptr);
        Step(1);
        auto* shake = zombie->FindUnique<BoneNodeShake>(front.shake);
        // Hits the piece directly instead of through Spend, since it has to survive in order to
        // shake.
        zombie->instance->HpDecrease(5.0f);
        EXPECT_TRUE(shake->IsShaking()) << front.scene;
        AddPlant(5, 2, kZombieX - 10.0f, 5000.0f);
        StepSeconds(0.5);
        // The shake from the hit must be over, so that the next check sees the effect of eating
        // and not of the hit.
        ASSERT_FALSE(shake->IsShaking());
        EXPECT_EQ(shake->enabled, !front.stillWhileEating) << front.scene;
        // The next turn spawns at the same spot in the same lane, so this zombie has to be gone
        // first.
        zombie->QueueFree();
        Step(1);
    }
}

struct OwnDeath {
    const char* scene;
    // Sent in order from the walking state. Each event leaves the state the one before it reached,
    // so EatToEatLadder needs WalkToEat first.
    std::vector<const char*> events;
    const char* state;
};

void PrintTo(const OwnDeath& value, std::ostream* out) {
    *out << value.state;
}

class ZombieArmorOwnDeathTest : public ZombieArmorLossTest,
                                public ::testing::WithParamInterface<OwnDeath> {};

TEST_P(ZombieArmorOwnDeathTest, DiesFromItsOwnStatesAndFadesAway) {
    const OwnDeath& death = GetParam();
    auto* zombie = Spawn<BattleZombieKind>(death.scene);
    ASSERT_NE(zombie, nullptr);
    // Tells whether the zombie still exists after the wait, when the raw pointer may no longer be
    // used.
    engine::NodeRef<BattleZombieKind> ref(zombie);
    Step(1);
    for (const char* event : death.events)
        zombie->bodyChart.SendEvent(event);
    ASSERT_EQ(zombie->bodyChart.CurrentState(), death.state);
    // Far more than armour and body hold together, so one hit kills.
    zombie->instance->HpDecrease(100000.0f);
    EXPECT_TRUE(zombie->bodyChart.IsInState("Die"));
    EXPECT_EQ(zombie->GetCollectionArea(), nullptr);
    // 0.8 s, then the fade, then 0.1 s to spare; by then the node must be freed.
    StepSeconds(0.8 + ZombieDiamond::kFadeTime + 0.1);
    EXPECT_FALSE(ref.IsValid());
}

// The state names the test, which works because the six states are all different.
INSTANTIATE_TEST_SUITE_P(
    States, ZombieArmorOwnDeathTest,
    ::testing::Values(
        OwnDeath{ZombieLadder::kScenePath, {"WalkToLadder"}, "Ladder"},
        OwnDeath{ZombieLadder::kScenePath, {"WalkToWalkLadder"}, "WalkLadder"},
        OwnDeath{ZombieLadder::kScenePath, {"WalkToEat", "EatToEatLadder"}, "EatLadder"},
        OwnDeath{ZombiePaper::kScenePath, {"WalkToAngry"}, "Angry"},
        OwnDeath{ZombiePaper::kScenePath, {"WalkToAngry", "AngryToWalkAngry"}, "WalkAngry"},
        OwnDeath{ZombiePaper::kScenePath,
                 {"WalkToAngry", "AngryToWalkAngry", "WalkAngryToEatAngry"},
                 "EatAngry"}),
    [](const auto& info) { return std::string(info.param.state); });

// Counts the calls of Destroy().
class DiamondProbe : public ZombieDiamond {
public:
    // Shared so that a test can hold its own copy and read the count after the probe is freed.
    std::shared_ptr<int> destroys = std::make_shared<int>(0);

protected:
    void DestroyEffect() override { ++*destroys; }
};

TEST_F(ZombieArmorLossTest, TheDiamondFreesItselfWithoutDestroy) {
    auto probe = std::make_unique<DiamondProbe>();
    // Builds the diamond's layout onto the probe by hand, since the scene path would not create
    // this subclass.
    ZombieKindScene::Build(*probe, ZombieDiamond::SceneLayout());
    probe->gridPos = {-1, 2};
    DiamondProbe* zombie = characterNode->AddChild(std::move(probe));
    // Copied while the probe is alive; the last check reads it after the node is gone.
    const std::shared_ptr<int> destroys = zombie->destroys;
    engine::NodeRef<DiamondProbe> ref(zombie);
    Step(1);
    zombie->instance->HpDecrease(100000.0f);
    StepSeconds(0.8 + ZombieDiamond::kFadeTime + 0.1);
    EXPECT_FALSE(ref.IsValid());
    // Together with the invalid reference this shows that the node went away without DestroyEffect
    // running.
    EXPECT_EQ(*destroys, 0);
}

TEST_F(ZombieArmorLossTest, OneBlackInFiveBecomesSpecialOnTheBlackBody) {
    auto* special = Spawn<ZombieFootballBlack>(ZombieFootballBlack::kScenePath);
    ASSERT_NE(special, nullptr);
    std::unique_ptr<engine::Node> node =
        tree.GetScenes().Instantiate(ZombieFootballBlack::kScenePath);
    auto* swapped = dynamic_cast<ZombieFootballBlack*>(node.get());
    // The argument is the roll, and the limit is inclusive: 0.2 swaps the preset, while 0.2001
    // further down does not. The swap comes before AddChild, and the armour seen after the first
    // step is the special one.
    swapped->PresetSwap(0.2);
    EXPECT_EQ(swapped->characterName, "ZombieFootballSpecial");
    EXPECT_EQ(swapped->config->GetPath(), ZombieFootballBlack::kSpecialPreset);
    swapped->gridPos = {-1, 2};
    characterNode->AddChild(std::move(node));
    Step(1);
    ASSERT_EQ(swapped->instance->armorList.size(), 1u);
    EXPECT_EQ(swapped->instance->armorList[0].name, "HelmetSpecial");
    // The special helmet sits on the black body and arm, so only the armour differs in the look.
    ExpectSkinOf(*swapped->GetBodySprite(), {"Head", "Black", "ArmWholeBlack", "SpecialHelmet1"});

    std::unique_ptr<engine::Node> black =
        tree.GetScenes().Instantiate(ZombieFootballBlack::kScenePath);
    auto* stays = dynamic_cast<ZombieFootballBlack*>(black.get());
    const std::string preset = stays->config->GetPath();
    stays->PresetSwap(0.2001);
    EXPECT_EQ(stays->characterName, "ZombieFootballBlack");
    EXPECT_EQ(stays->config->GetPath(), preset);
}

TEST_F(ZombieArmorLossTest, AMissingSpecialPresetIsReportedAndTheZombieStaysBlack) {
    std::unique_ptr<engine::Node> node =
        tree.GetScenes().Instantiate(ZombieFootballBlack::kScenePath);
    auto* black = dynamic_cast<ZombieFootballBlack*>(node.get());
    const std::string preset = black->config->GetPath();
    testing::internal::CaptureStderr();
    // A roll of 0.0 is within the one in five, so the swap is tried and the bad path is the only
    // reason for it to fail.
    black->PresetSwap(0.0, "Preset/Character/Zombie/Normal/ZombieFootball/Missing.json");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Missing.json"), std::string::npos) << errors;
    // One newline means one message, so the failure is neither silent nor reported twice.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    EXPECT_EQ(black->characterName, "ZombieFootballBlack");
    EXPECT_EQ(black->config->GetPath(), preset);
}

TEST_F(ZombieArmorLossTest, AMissingDropNodeIsReportedAndThePieceStillLeavesTheLook) {
    std::unique_ptr<engine::Node> node = tree.GetScenes().Instantiate(ZombieSleeper::kScenePath);
    auto* sleeper = dynamic_cast<ZombieSleeper*>(node.get());
    engine::Node* hat = sleeper->FindUnique("SleepHatBoneNode");
    ASSERT_NE(hat, nullptr);
    // Taken out before the zombie enters the tree, so it never finds its drop node there.
    hat->GetParent()->RemoveChild(hat);
    sleeper->gridPos = {-1, 2};
    // Capturing starts before AddChild to catch a report made on entering the tree as well as one
    // from the first frame.
    testing::internal::CaptureStderr();
    characterNode->AddChild(std::move(node));
    Step(1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("ZombieSleeper"), std::string::npos) << errors;
    EXPECT_NE(errors.find("SleepHatBoneNode"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);

    // With no node to throw the hat, the skin must still lose it within the hit.
    Spend(sleeper);
    ExpectSkinOf(*sleeper->GetBodySprite(), {"Head", "ArmWhole"});
}

}  // namespace
}  // namespace zombietest
