/*
 * Checks how a zombie's look is put together from named skins and what each variant starts with.
 * Each SkinCase sets mode, tongue, body stage and armour directly on a plain zombie, calls
 * SkinRefresh and compares the sprite with an ordered list of skin names. Setting the fields by
 * hand reaches combinations such as a door worn with a bucket without playing the damage that
 * leads there. The last test leaves the fields alone and reads what spawning gave each variant.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "skeleton/Skeleton.h"
#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

using Mode = ZombieNormal::ZOMBIETYPE;

// One state of the zombie and the look it must produce.
struct SkinCase {
    std::string label;
    Mode mode;
    // The skin number is the stage plus 2: stage -1 gives Cone1, 0 gives Cone2 and 1 gives Cone3,
    // and the same holds for the bucket and the door.
    std::vector<std::pair<std::string, int>> armor;  // name, stage
    // -1 is a whole body, 0 has lost the arm, and 1 has lost the head as well.
    int bodyStage;
    // 1 asks for the tongue and 0 for none; a lost head, plant mode or a door still leaves it out.
    int tongue;
    std::vector<std::string> expected;  // named skins, in the order they are composed
    bool doorShown;
};

// Puts the label in failure messages in place of a dump of the structure's bytes.
void PrintTo(const SkinCase& value, std::ostream* out) {
    *out << value.label;
}

// The table is a local static, built on the first call, so it is ready when the suite registration
// below asks for it during static initialisation.
const std::vector<SkinCase>& SkinCases() {
    // The expected order is body mode, head, arm, tongue, then armour. A door swaps the body and
    // arm skins for their Screendoor versions, even in flag mode, and drops the tongue. A cone
    // listed before the door is left out, while a bucket listed after it is drawn on top. Losing
    // the head removes HeadMode but keeps the broken arm.
    static const std::vector<SkinCase> cases{
        {"WholeNoTongue",
         Mode::NORMAL,
         {},
         -1,
         0,
         {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmWholeMode"},
         false},
        {"WholeWithTongue",
         Mode::NORMAL,
         {},
         -1,
         1,
         {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmWholeMode", "Dress/Tongue"},
         false},
        {"ArmOffKeepsTheTongue",
         Mode::NORMAL,
         {},
         0,
         1,
         {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmBreakMode", "Dress/Tongue"},
         false},
        {"HeadOffTakesTheTongue",
         Mode::NORMAL,
         {},
         1,
         1,
         {"Mode/NormalMode", "Mode/NormalArmBreakMode"},
         false},
        {"FlagArmOff",
         Mode::FLAG,
         {},
         0,
         0,
         {"Mode/FlagMode", "Mode/HeadMode", "Mode/FlagArmBreakMode"},
         false},
        {"PlantNeverShowsHeadOrTongue",
         Mode::PLANT,
         {},
         -1,
         1,
         {"Mode/NormalMode", "Mode/NormalArmWholeMode"},
         false},
        {"ConeStages",
         Mode::NORMAL,
         {{"Cone", 0}},
         -1,
         0,
         {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmWholeMode", "Cone/Cone2"},
         false},
        {"BucketWornOut",
         Mode::NORMAL,
         {{"Bucket", 1}},
         0,
         1,
         {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmBreakMode", "Dress/Tongue",
          "Bucket/Bucket3"},
         false},
        {"DoorAfterConeHidesConeAndTongue",
         Mode::NORMAL,
         {{"Cone", -1}, {"Screendoor", 1}},
         -1,
         1,
         {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmWholeMode",
          "Screendoor/Screendoor3"},
         true},
        {"BucketAfterDoorShows",
         Mode::NORMAL,
         {{"Screendoor", -1}, {"Bucket", 0}},
         0,
         1,
         {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmBreakMode",
          "Screendoor/Screendoor1", "Bucket/Bucket2"},
         true},
        {"DoorHeadOff",
         Mode::NORMAL,
         {{"Screendoor", 0}},
         1,
         0,
         {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode", "Screendoor/Screendoor2"},
         true},
        {"PlantBehindDoor",
         Mode::PLANT,
         {{"Screendoor", 0}},
         -1,
         1,
         {"Mode/ScreendoorMode", "Mode/ScreendoorArmWholeMode", "Screendoor/Screendoor2"},
         true},
        {"FlagBehindDoorKeepsABody",
         Mode::FLAG,
         {{"Screendoor", -1}},
         -1,
         0,
         {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmWholeMode",
          "Screendoor/Screendoor1"},
         true},
    };
    return cases;
}

class ZombieNormalSkinTest : public ZombieFixture,
                             public ::testing::WithParamInterface<SkinCase> {};

TEST_P(ZombieNormalSkinTest, CurrentIsComposedFromTheNamedSkinsInOrder) {
    const SkinCase& skinCase = GetParam();
    // Each case starts from the plain variant; what it should wear is written over that below.
    ZombieNormal* zombie = Spawn(kPlain);
    ASSERT_NE(zombie, nullptr);
    skeleton::SkeletonSprite* sprite = zombie->GetBodySprite();
    ASSERT_NE(sprite->GetSkeleton(), nullptr);

    zombie->modeType = skinCase.mode;
    zombie->dressTongue = skinCase.tongue;
    zombie->instance->breakPointStage = skinCase.bodyStage;
    // Cleared first, so the list holds exactly the case's pieces in the case's order, which
    // matters for what a door hides.
    zombie->instance->armorList.clear();
    for (const auto& [name, stage] : skinCase.armor)
        zombie->instance->armorList.push_back(Piece(name, stage, name == "Screendoor"));
    // Called after the last field is set, so the look is composed from the complete state and not
    // from a half-written one.
    zombie->SkinRefresh();

    ExpectSkinOf(*sprite, skinCase.expected);
    // The shake node is not part of the skin, so it is checked separately: it must be visible
    // exactly when the case expects a door.
    EXPECT_EQ(zombie->FindUnique<BoneNodeShake>("ScreendoorBoneNodeShake")->IsVisible(),
              skinCase.doorShown);
}

// The labels become test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Looks, ZombieNormalSkinTest, ::testing::ValuesIn(SkinCases()),
                         [](const auto& info) { return info.param.label; });

// Needs no parameter, so it uses the base fixture and loops over the variants within one run.
TEST_F(ZombieFixture, EachVariantStartsWithItsPresetAndMode) {
    struct Expected {
        const Variant* variant;
        Mode mode;
        std::vector<std::string> armor;
    };
    const std::vector<Expected> cases{{&kPlain, Mode::NORMAL, {}},
                                      {&kFlag, Mode::FLAG, {}},
                                      {&kCone, Mode::NORMAL, {"Cone"}},
                                      {&kBucket, Mode::NORMAL, {"Bucket"}},
                                      {&kScreendoor, Mode::NORMAL, {"Screendoor"}}};
    for (const Expected& expected : cases) {
        ZombieNormal* zombie = Spawn(*expected.variant);
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(zombie->modeType, expected.mode) << zombie->characterName;
        // Names are gathered into a vector and compared whole, so a missing, extra or reordered
        // piece fails. Plain and flag must give an empty list.
        std::vector<std::string> armor;
        for (const ArmorInstance& piece : zombie->instance->armorList)
            armor.push_back(piece.name);
        EXPECT_EQ(armor, expected.armor) << zombie->characterName;
        // Either value is accepted for the idle clip, the walk clip and the tongue, so the test
        // holds whichever one a spawn picks.
        EXPECT_TRUE(zombie->idleAnime == 0 || zombie->idleAnime == 1);
        EXPECT_TRUE(zombie->walkAnime == 0 || zombie->walkAnime == 1);
        EXPECT_TRUE(zombie->dressTongue == 0 || zombie->dressTongue == 1);
        EXPECT_GT(zombie->instance->hp, 0.0f);
    }
}

}  // namespace
}  // namespace zombietest
