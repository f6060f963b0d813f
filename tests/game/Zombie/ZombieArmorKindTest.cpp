/*
 * Checks how the armored zombie kinds look and move, with two tables of cases run as parameterized
 * tests. The clip table drives a kind's state chart by events, or by a plant to eat, and compares
 * the state, the clip and its speed, then kills the zombie and checks the die clip. The look table
 * writes body stage and armor straight into a zombie, asks for a skin refresh and compares the
 * combined skin. A smaller test between them checks which kinds choose among numbered clips.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// A state reached by these events from Walk, its clip and its time scale at animeScale 0.5.
struct ClipCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores.
    std::string label;
    const char* scene;
    // Sent in this order; an empty list leaves the zombie in Walk, the state it starts in.
    std::vector<const char*> events;
    bool eating;
    const char* state;
    // The name without the number that some kinds append to it.
    const char* clip;
    // The state's own factor times 0.5: a walk of factor 2 gives 1.0, eating with factor 3 gives
    // 1.5, the ladder walk with 1.25 gives 0.625.
    float timeScale;
};

// gtest finds this by the argument's type and prints the label in a failure instead of the
// struct's raw bytes.
void PrintTo(const ClipCase& value, std::ostream* out) {
    *out << value.label;
}

// Built once on the first call, so the reference stays valid. The ladder rows look crossed but are
// meant as written: state Walk plays the clip WalkLadder, and state WalkLadder plays the clip
// Walk; the eat states do the same.
const std::vector<ClipCase>& ClipCases() {
    static const std::vector<ClipCase> cases{
        {"DiamondIdle", ZombieDiamond::kScenePath, {"WalkToIdle"}, false, "Idle", "Idle", 0.5f},
        {"DiamondWalk", ZombieDiamond::kScenePath, {}, false, "Walk", "Walk", 1.0f},
        {"DiamondEat", ZombieDiamond::kScenePath, {}, true, "Eat", "Eat", 1.5f},
        {"ShieldWalk", ZombieShieldArmor::kScenePath, {}, false, "Walk", "Walk", 0.5f},
        {"SleeperIdle", ZombieSleeper::kScenePath, {"WalkToIdle"}, false, "Idle", "Idle", 0.5f},
        {"SleeperWalk", ZombieSleeper::kScenePath, {}, false, "Walk", "Walk", 1.0f},
        {"FootballWalk", ZombieFootball::kScenePath, {}, false, "Walk", "Walk", 1.0f},
        {"FootballEat", ZombieFootballBlack::kScenePath, {}, true, "Eat", "Eat", 1.5f},
        {"LadderWalk", ZombieLadder::kScenePath, {}, false, "Walk", "WalkLadder", 0.625f},
        {"LadderEat", ZombieLadder::kScenePath, {}, true, "Eat", "EatLadder", 1.5f},
        {"LadderLadder",
         ZombieLadder::kScenePath,
         {"WalkToLadder"},
         false,
         "Ladder",
         "Ladder",
         0.5f},
        {"LadderWalkLadder",
         ZombieLadder::kScenePath,
         {"WalkToWalkLadder"},
         false,
         "WalkLadder",
         "Walk",
         0.5f},
        {"LadderEatLadder",
         ZombieLadder::kScenePath,
         {"WalkToWalkLadder"},
         true,
         "EatLadder",
         "Eat",
         1.5f},
        {"PaperWalk", ZombiePaper::kScenePath, {}, false, "Walk", "Walk", 0.5f},
        {"PaperAngry", ZombiePaper::kScenePath, {"WalkToAngry"}, false, "Angry", "Angry", 0.5f},
        {"PaperWalkAngry",
         ZombiePaper::kScenePath,
         {"WalkToAngry", "AngryToWalkAngry"},
         false,
         "WalkAngry",
         "WalkAngry",
         2.0f},
        {"PaperEatAngry",
         ZombiePaper::kScenePath,
         {"WalkToAngry", "AngryToWalkAngry"},
         true,
         "EatAngry",
         "EatAngry",
         1.5f},
    };
    return cases;
}

class ZombieArmorClipTest : public ZombieFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ZombieArmorClipTest, EachStatePlaysItsClipAtItsFactorTimesAnimeScale) {
    const ClipCase& clip = GetParam();
    auto* zombie = Spawn<BattleZombieKind>(clip.scene);
    ASSERT_NE(zombie, nullptr);
    // Any value but 1 would do: it makes a state that forgets the scale differ from one that
    // applies it. It is set before the events so that the states they enter see it.
    zombie->animeScaleFactor = 0.5f;
    for (const char* event : clip.events)
        zombie->bodyChart.SendEvent(event);
    // Eating is not entered by an event from the table: the plant stands 10 short of kZombieX, and
    // the zombie has to start on it by itself within the two steps.
    if (clip.eating)
        AddPlant(5, 2, kZombieX - 10.0f, 5000.0f);
    Step(2);
    // Stops here on a wrong state, since the clip and speed of another state would only mislead.
    ASSERT_EQ(zombie->bodyChart.CurrentState(), clip.state);
    const skeleton::AnimationState* anime = zombie->GetBodySprite()->GetAnimationState();
    const std::string name = anime->GetCurrent(0)->AnimationName();
    // Kinds with picks play the clip named with 1 or 2.
    EXPECT_TRUE(name == clip.clip || name == std::string(clip.clip) + "1" ||
                name == std::string(clip.clip) + "2")
        << name;
    EXPECT_FLOAT_EQ(anime->timeScale, clip.timeScale);

    // Far more damage than needed, so one hit kills whatever state the case reached. The die clip
    // runs at 1.0, not 0.5: death ignores animeScaleFactor.
    zombie->instance->HpDecrease(100000.0f);
    Step(1);
    EXPECT_EQ(anime->GetCurrent(0)->AnimationName(), "Die");
    EXPECT_FLOAT_EQ(anime->timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZombieArmorClipTest, ::testing::ValuesIn(ClipCases()),
                         [](const auto& info) { return info.param.label; });

// A negative idleAnime or walkAnime means the kind has no numbered clips; from 0 up it is the
// chosen one.
TEST_F(ZombieFixture, OnlyTheDiamondAndTheShieldPickTheirClips) {
    struct Picks {
        const char* scene;
        bool picks;
    };
    for (const Picks& kind :
         {Picks{ZombieDiamond::kScenePath, true}, Picks{ZombieShieldArmor::kScenePath, true},
          Picks{ZombieSleeper::kScenePath, false}, Picks{ZombieFootball::kScenePath, false},
          Picks{ZombieFootballSpecial::kScenePath, false}, Picks{ZombieLadder::kScenePath, false},
          Picks{ZombiePaper::kScenePath, false}}) {
        auto* zombie = Spawn<BattleZombieKind>(kind.scene);
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(zombie->idleAnime >= 0, kind.picks) << kind.scene;
        EXPECT_EQ(zombie->walkAnime >= 0, kind.picks) << kind.scene;
        // The event lists in ClipCases rely on this start state.
        EXPECT_TRUE(zombie->bodyChart.IsInState("Walk"));
    }
}

struct LookCase {
    std::string label;
    const char* scene;
    // -1 is a whole body, 0 has the arm off and 1 the head too; the diamond case also tries 2, for
    // which there is no body set.
    int bodyStage;
    // The order matters, as the pieces join the skin in this order. A piece's stage starts at -1
    // for undamaged and the skin number is stage + 2, so Diamond at stage 1 wears Diamond3.
    std::vector<std::pair<std::string, int>> armor;  // name, stage
    // Read for ZombieShieldArmor alone; the other kinds leave it at 0.
    int tongue;
    std::vector<std::string> expected;
    // The front piece's shake node, hidden before the refresh, and whether the look shows it.
    const char* front;
    // Has a meaning only when front names a node.
    bool shown;
};

void PrintTo(const LookCase& value, std::ostream* out) {
    *out << value.label;
}

// The shield rows carry the rules that are easy to break. With the helmet listed before the
// shield, the helmet is not drawn; with the shield first, both are. The tongue needs the head on
// and the shield gone, even when it is switched on. The body set also changes with the shield,
// from the Shield arms to the Normal ones. For the ladder and paper rows the front node stays
// hidden although the piece is there, because a refresh alone does not bring it back.
const std::vector<LookCase>& LookCases() {
    static const std::vector<LookCase> cases{
        {"BlackBodySpecialHelmet",
         ZombieFootballBlack::kScenePath,
         -1,
         {{"HelmetSpecial", 0}},
         0,
         {"Head", "Black", "ArmWholeBlack", "SpecialHelmet2"},
         nullptr,
         false},
        {"FootballArmOff",
         ZombieFootball::kScenePath,
         0,
         {{"Helmet", -1}},
         0,
         {"Head", "Normal", "ArmBreak", "Helmet1"},
         nullptr,
         false},
        {"SpecialHeadOff",
         ZombieFootballSpecial::kScenePath,
         1,
         {},
         0,
         {"Black", "ArmBreak"},
         nullptr,
         false},
        {"DiamondWorn",
         ZombieDiamond::kScenePath,
         0,
         {{"Diamond", 1}},
         0,
         {"Head", "ArmBreak", "Diamond3"},
         nullptr,
         false},
        {"DiamondStageTwoHasNoBody",
         ZombieDiamond::kScenePath,
         2,
         {{"Diamond", -1}},
         0,
         {"Diamond1"},
         nullptr,
         false},
        {"SleeperHat",
         ZombieSleeper::kScenePath,
         -1,
         {{"SleepHat", 0}},
         0,
         {"Head", "ArmWhole", "Hat2"},
         nullptr,
         false},
        {"LadderWithoutRebuild",
         ZombieLadder::kScenePath,
         -1,
         {{"Ladder", 1}},
         0,
         {"Head", "ArmWhole", "Ladder3"},
         "LadderBoneNodeShake",
         false},
        {"PaperArmOff",
         ZombiePaper::kScenePath,
         0,
         {{"Paper", 0}},
         0,
         {"Head", "ArmBreak", "Paper2"},
         "PaperBoneNodeShake",
         false},
        {"ShieldHelmetFirstHidesTheHelmetAndTongue",
         ZombieShieldArmor::kScenePath,
         -1,
         {{"HelmetDefend", -1}, {"Shield", 0}},
         1,
         {"ArmRightShield", "Head", "ArmWholeShield", "Shield2"},
         "ArmorFrontBoneNodeShake",
         true},
        {"ShieldFirstShowsBoth",
         ZombieShieldArmor::kScenePath,
         0,
         {{"Shield", -1}, {"HelmetDefend", 1}},
         1,
         {"ArmRightShield", "Head", "ArmBreakShield", "Shield1", "HelmetDefend3"},
         "ArmorFrontBoneNodeShake",
         true},
        {"ShieldGoneShowsTheTongue",
         ZombieShieldArmor::kScenePath,
         0,
         {{"HelmetDefend", 0}},
         1,
         {"ArmRightNormal", "Head", "ArmBreakNormal", "Tongue", "HelmetDefend2"},
         "ArmorFrontBoneNodeShake",
         false},
        {"ShieldHeadOff",
         ZombieShieldArmor::kScenePath,
         1,
         {},
         1,
         {"ArmRightNormal", "ArmBreakNormal"},
         nullptr,
         false},
    };
    return cases;
}

class ZombieArmorLookTest : public ZombieFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ZombieArmorLookTest, CurrentIsTheBodySetOfTheStageThenThePiecesInListOrder) {
    const LookCase& look = GetParam();
    auto* zombie = Spawn<BattleZombieKind>(look.scene);
    ASSERT_NE(zombie, nullptr);
    // The cast is null for other kinds, which have no tongue to set.
    if (auto* shield = dynamic_cast<ZombieShieldArmor*>(zombie))
        shield->dressTongue = look.tongue;
    // Stage and armor are written directly, without dealing damage, so nothing but the refresh
    // below can change the look.
    zombie->instance->breakPointStage = look.bodyStage;
    // A spawned zombie brings its own armor; left in, it would add skins the case does not expect.
    zombie->instance->armorList.clear();
    for (const auto& [name, stage] : look.armor)
        zombie->instance->armorList.push_back(Piece(name, stage));
    BoneNodeShake* front = look.front ? zombie->FindUnique<BoneNodeShake>(look.front) : nullptr;
    // Hidden first, so that a visible node afterwards can only be the work of SkinRefresh.
    if (front)
        front->Hide();
    zombie->SkinRefresh();

    ExpectSkinOf(*zombie->GetBodySprite(), look.expected);
    if (front) {
        EXPECT_EQ(front->IsVisible(), look.shown);
    }
}

// Runs the test once per row, named by the row's label, so a failing look can be run alone with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Looks, ZombieArmorLookTest, ::testing::ValuesIn(LookCases()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace zombietest
