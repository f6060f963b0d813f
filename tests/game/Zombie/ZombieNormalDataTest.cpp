/*
 * Checks that the names the zombie code relies on exist in the data it loads. Clip, skin and node
 * names are taken from the classes' own lists where they have them, then looked up in the loaded
 * skeletons and in spawned scenes. The last test reads the spawn list from disk and ties three
 * sources together: the scene registry, the walker variants and the scenes a test level spawns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Character/Zombie/ZombieAsh/ZombieAsh.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/GameServices/GameServices.h"
#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

// The spawn list is opened as a plain file below kDataRoot, whereas the level goes through the
// resource loader.
constexpr const char* kSpawnConfig = "Assets/Config/Zombie/ZombieSpawnConfig.json";
constexpr const char* kTestLevel = "Assets/Level/Test/TestLevel.json";

class ZombieNormalDataTest : public ZombieFixture {
protected:
    // Goes through the game services, so it can only be called once the fixture has them running.
    // Callers assert on null before using the result.
    static std::shared_ptr<const skeleton::SkeletonData> Skeleton(const char* path) {
        return GameServices::Get().Skeletons().Load(path);
    }
};

TEST_F(ZombieNormalDataTest, EveryClipAndSkinTheWalkerUsesIsInItsSkeleton) {
    std::shared_ptr<const skeleton::SkeletonData> data = Skeleton(ZombieNormalScene::kSkeletonPath);
    ASSERT_NE(data, nullptr);
    // EXPECT rather than ASSERT lets one run report each missing name, and the streamed name tells
    // which one it was.
    for (std::string_view clip : ZombieNormal::kClipNames)
        EXPECT_NE(data->FindAnimation(clip), nullptr) << clip;
    for (std::string_view skin : ZombieNormal::kSkinNames)
        EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
    // Index 0 is a valid bone, so the check is for at least 0 and not for a non-zero value.
    for (const char* bone : {"Ground", "Head", "Door"})
        EXPECT_GE(data->FindBoneIndex(bone), 0) << bone;
    for (const char* slot : {"Head", "ArmFront"})
        EXPECT_GE(data->FindSlotIndex(slot), 0) << slot;
    // Walking comes from the ground bone's motion.
    for (const char* walk : {"Walk1", "Walk2"})
        EXPECT_FALSE(data->FindAnimation(walk)->BoneTimelines().empty());
}

TEST_F(ZombieNormalDataTest, EveryVariantSceneHasThePartsTheWalkerFinds) {
    // Each variant has its own scene, so each is spawned and searched for both name lists: the
    // nodes the battle zombie kind needs and those the walker needs.
    for (const Variant& variant : ZombieNormalScene::kVariants) {
        ZombieNormal* zombie = Spawn(variant);
        ASSERT_NE(zombie, nullptr);
        for (std::string_view name : BattleZombieKind::kNodeNames)
            EXPECT_NE(zombie->FindUnique(name), nullptr) << variant.scenePath << ": " << name;
        for (std::string_view name : ZombieNormal::kNodeNames)
            EXPECT_NE(zombie->FindUnique(name), nullptr) << variant.scenePath << ": " << name;
        EXPECT_EQ(zombie->characterName, variant.characterName);
        ASSERT_NE(zombie->config, nullptr) << variant.presetPath;
        // A config object alone is not enough: it must also carry a non-empty path.
        EXPECT_NE(zombie->config->GetPath(), "") << variant.presetPath;
    }
}

TEST_F(ZombieNormalDataTest, TheAshHasItsClipsAndSkin) {
    std::shared_ptr<const skeleton::SkeletonData> data = Skeleton(ZombieAsh::kSkeletonPath);
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->FindAnimation("Blink"), nullptr);
    EXPECT_NE(data->FindAnimation("Ash"), nullptr);
    EXPECT_NE(data->FindSkin("Ash"), nullptr);
}

TEST_F(ZombieNormalDataTest, TheSpawnListAndTheTestLevelNameRegisteredWalkerScenes) {
    std::ifstream file(std::string(kDataRoot) + "/" + kSpawnConfig);
    // Stops here if the file did not open, because parsing an unreadable stream would throw
    // instead of naming the path.
    ASSERT_TRUE(file) << kSpawnConfig;
    const nlohmann::json list = nlohmann::json::parse(file);
    ASSERT_TRUE(list.is_array());
    std::set<std::string> listed;
    for (const nlohmann::json& entry : list) {
        // Size 3 together with the three at() calls below means exactly name, weight and scene. An
        // entry with "Weight" in place of "weight" still has size 3, but at("weight") throws and
        // the test fails.
        ASSERT_EQ(entry.size(), 3u) << entry.dump();
        EXPECT_TRUE(entry.at("name").is_string());
        EXPECT_TRUE(entry.at("weight").is_number());
        const std::string scene = entry.at("scene").get<std::string>();
        EXPECT_TRUE(tree.GetScenes().Has(scene)) << scene;
        // Collected for the reverse checks below: the variants and the level's spawns must appear
        // in this set. A scene listed twice is simply stored once.
        listed.insert(scene);
    }
    for (const Variant& variant : ZombieNormalScene::kVariants)
        EXPECT_TRUE(listed.contains(std::string(variant.scenePath))) << variant.scenePath;

    std::shared_ptr<BattleConfig> level =
        GameServices::Get().Resources().Load<BattleConfig>(kTestLevel);
    // The loops below dereference the level at once, so a failed load has to end the test here.
    ASSERT_NE(level, nullptr);
    // Walks big rounds, small rounds and spawns; a spawn whose scene is not in the list is
    // reported by its scene path.
    for (const auto& big : level->level->bigRound)
        for (const auto& small : big->smallRound)
            for (const auto& spawn : small->spawn)
                EXPECT_TRUE(listed.contains(spawn->characterSpawnScene))
                    << spawn->characterSpawnScene;
}

}  // namespace
}  // namespace zombietest
