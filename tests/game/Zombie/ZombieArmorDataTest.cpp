/*
 * Checks that the names written in the zombie classes exist in the asset data they are used with.
 * Kinds() collects for eight kinds their scene layout, clips, skins and armor pieces; the first
 * test looks these up in the loaded skeleton, then spawns the kind and inspects its nodes, armor
 * and break parts. The second test checks that the same kinds appear in the spawn list and in one
 * level, and that this level can be chosen. A renamed clip, skin, bone or scene thus shows up here
 * with the kind's name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootball.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballBlack/ZombieFootballBlack.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballSpecial/ZombieFootballSpecial.h"
#include "game/Character/Zombie/Normal/ZombieLadder/ZombieLadder.h"
#include "game/Character/Zombie/Normal/ZombiePaper/ZombiePaper.h"
#include "game/Character/Zombie/Quimbrel/ZombieDiamond/ZombieDiamond.h"
#include "game/Character/Zombie/Quimbrel/ZombieShieldArmor/ZombieShieldArmor.h"
#include "game/Character/Zombie/Quimbrel/ZombieSleeper/ZombieSleeper.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"
#include "game/GameServices/GameServices.h"
#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

constexpr const char* kSpawnConfig = "Assets/Config/Zombie/ZombieSpawnConfig.json";
constexpr const char* kLevelList = "Assets/Config/Level/LevelChooseList.json";
// Used both as the path to load and as the text to find in the level list, so it must match the
// list's entry exactly.
constexpr const char* kLevelCard = "Assets/Level/Armour/HelmetLawnChoose.json";

// What a kind's code names in its data.
struct KindData {
    // layout is a reference, pieces a span and sets holds pointers: they look into data of the
    // kind classes, which must outlive this struct.
    const ZombieKindScene::Layout& layout;
    BattleZombieKind::Clips clips;
    // Clips the kind plays beyond the idle, walk, eat and die ones that the test gathers for all
    // kinds.
    std::vector<std::string_view> ownClips;
    std::vector<const ZombieSkinSet::Recipes*> sets;
    std::span<const ZombieSkinSet::PieceSkins> pieces;
    // Skins that neither a body set nor an armor piece names, such as the tongue; without this
    // list they would go unchecked.
    std::vector<std::string_view> otherSkins;
};

// A new kind needs an entry here to be covered by both tests. The three football kinds share the
// clips and piece skins of ZombieFootball and differ in layout and body sets; black and special
// use the same sets. The ladder kind lists plain Walk and Eat as its own clips, because it plays
// them in states other than its normal walk and eat.
std::vector<KindData> Kinds() {
    return {
        {ZombieDiamond::SceneLayout(),
         ZombieDiamond::kClips,
         {},
         {&ZombieSkinSet::kPlainBodySets},
         ZombieDiamond::kPieceSkins,
         {}},
        {ZombieShieldArmor::SceneLayout(),
         ZombieShieldArmor::kClips,
         {},
         {&ZombieShieldArmor::kNormalSets, &ZombieShieldArmor::kShieldSets},
         ZombieShieldArmor::kPieceSkins,
         {ZombieShieldArmor::kTongueSkin}},
        {ZombieSleeper::SceneLayout(),
         ZombieSleeper::kClips,
         {},
         {&ZombieSkinSet::kPlainBodySets},
         ZombieSleeper::kPieceSkins,
         {}},
        {ZombieFootball::SceneLayout(),
         ZombieFootball::kClips,
         {},
         {&ZombieFootball::kNormalSets},
         ZombieFootball::kPieceSkins,
         {}},
        {ZombieFootballBlack::SceneLayout(),
         ZombieFootball::kClips,
         {},
         {&ZombieFootball::kBlackSets},
         ZombieFootball::kPieceSkins,
         {}},
        {ZombieFootballSpecial::SceneLayout(),
         ZombieFootball::kClips,
         {},
         {&ZombieFootball::kBlackSets},
         ZombieFootball::kPieceSkins,
         {}},
        {ZombieLadder::SceneLayout(),
         ZombieLadder::kClips,
         {"Ladder", "Walk", "Eat"},
         {&ZombieSkinSet::kPlainBodySets},
         ZombieLadder::kPieceSkins,
         {}},
        {ZombiePaper::SceneLayout(),
         ZombiePaper::kClips,
         {"Angry", "WalkAngry", "EatAngry"},
         {&ZombieSkinSet::kPlainBodySets},
         ZombiePaper::kPieceSkins,
         {}},
    };
}

TEST_F(ZombieFixture, EveryNameAKindUsesIsInItsData) {
    for (const KindData& kind : Kinds()) {
        const std::string label(kind.layout.characterName);
        std::shared_ptr<const skeleton::SkeletonData> data =
            GameServices::Get().Skeletons().Load(kind.layout.skeletonPath);
        // The lookups below go through this pointer, so a skeleton that fails to load ends the
        // test, and the kinds after it are not checked.
        ASSERT_NE(data, nullptr) << label;
        // The eat clip is a single name, while idle and walk are lists, since some kinds choose
        // between several clips.
        std::vector<std::string_view> clips{kind.clips.eat, "Die"};
        clips.insert(clips.end(), kind.clips.idle.begin(), kind.clips.idle.end());
        clips.insert(clips.end(), kind.clips.walk.begin(), kind.clips.walk.end());
        clips.insert(clips.end(), kind.ownClips.begin(), kind.ownClips.end());
        for (std::string_view clip : clips)
            EXPECT_NE(data->FindAnimation(clip), nullptr) << label << ": " << clip;
        // A copy, because the names from the sets and pieces are appended to it.
        std::vector<std::string_view> skins = kind.otherSkins;
        // A recipe may hold empty names; they stand for no skin and are left out of the lookup.
        for (const ZombieSkinSet::Recipes* recipes : kind.sets)
            for (const ZombieSkinSet::Recipe& recipe : *recipes)
                for (std::string_view skin : recipe.skins)
                    if (!skin.empty())
                        skins.push_back(skin);
        for (const ZombieSkinSet::PieceSkins& piece : kind.pieces)
            skins.insert(skins.end(), piece.stages.begin(), piece.stages.end());
        for (std::string_view skin : skins)
            EXPECT_NE(data->FindSkin(skin), nullptr) << label << ": " << skin;
        // The index lookups report a missing name as a negative number, so 0 is a valid result.
        for (const char* bone : {"Ground", "Head", "Front"})
            EXPECT_GE(data->FindBoneIndex(bone), 0) << label << ": " << bone;
        for (const char* slot : {"Head", "ArmFront"})
            EXPECT_GE(data->FindSlotIndex(slot), 0) << label << ": " << slot;

        // Building the scene and running one step must print nothing at all, which also catches
        // problems that are only reported and do not stop the spawn.
        testing::internal::CaptureStderr();
        auto* zombie = Spawn<BattleZombieKind>(kind.layout.scenePath);
        Step(1);
        // Read before the null check, because that check leaves the test on failure and the
        // capture would stay open; gtest allows one stderr capture at a time.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << label;
        ASSERT_NE(zombie, nullptr) << label;
        for (std::string_view name : BattleZombieKind::kNodeNames)
            EXPECT_NE(zombie->FindUnique(name), nullptr) << label << ": " << name;
        // Looked up by name and type: a node of the right name but another class fails as well.
        for (const ZombieKindScene::BoneNode& node : kind.layout.drops)
            EXPECT_NE(zombie->FindUnique<BoneNodeArmorDrop>(node.node), nullptr) << node.node;
        for (const ZombieKindScene::BoneNode& node : kind.layout.shakes)
            EXPECT_NE(zombie->FindUnique<BoneNodeShake>(node.node), nullptr) << node.node;
        EXPECT_EQ(zombie->instance->breakPoint.size(), 2u) << label;
        // With an empty list the loop below would check nothing and pass.
        ASSERT_FALSE(zombie->instance->armorList.empty()) << label;
        for (const ArmorInstance& piece : zombie->instance->armorList)
            EXPECT_NE(ZombieSkinSet::Find(kind.pieces, piece.name), nullptr) << piece.name;
        for (const char* part : {"Arm", "Head"}) {
            // The texture is read through this entry next, so a null one has to stop the test
            // here.
            ASSERT_NE(zombie->breakPartConfig[part], nullptr) << label << ": " << part;
            // Texture paths are relative to the data root, so the root is put in front before the
            // disk is asked.
            EXPECT_TRUE(std::filesystem::exists(std::string(kDataRoot) + "/" +
                                                zombie->breakPartConfig[part]->texture))
                << zombie->breakPartConfig[part]->texture;
        }
    }
}

TEST_F(ZombieFixture, TheHelmetLawnIsOnTheLevelChoiceWithEveryKindAndTheSpawnListNamesThem) {
    std::ifstream spawnFile(std::string(kDataRoot) + "/" + kSpawnConfig);
    const nlohmann::json spawnList = nlohmann::json::parse(spawnFile);
    std::set<std::string> listed;
    // at() throws on an entry without a scene, which fails the test instead of adding an empty
    // name.
    for (const nlohmann::json& entry : spawnList)
        listed.insert(entry.at("scene").get<std::string>());
    std::ifstream levelFile(std::string(kDataRoot) + "/" + kLevelList);
    const nlohmann::json levels = nlohmann::json::parse(levelFile);
    EXPECT_NE(std::find(levels.begin(), levels.end(), kLevelCard), levels.end());

    std::shared_ptr<LevelChooseConfig> card =
        GameServices::Get().Resources().Load<LevelChooseConfig>(kLevelCard);
    ASSERT_NE(card, nullptr);
    std::set<std::string> spawned;
    // Collects the scenes over all rounds; the set folds repeated spawns of a kind into one.
    for (const auto& big : card->battle->level->bigRound)
        for (const auto& small : big->smallRound)
            for (const auto& spawn : small->spawn)
                spawned.insert(spawn->characterSpawnScene);
    // The check goes one way: the list and the level may hold other zombies, but these kinds have
    // to be in both.
    for (const KindData& kind : Kinds()) {
        const std::string scene(kind.layout.scenePath);
        EXPECT_TRUE(listed.contains(scene)) << scene;
        EXPECT_TRUE(spawned.contains(scene)) << scene;
    }
}

}  // namespace
}  // namespace zombietest
