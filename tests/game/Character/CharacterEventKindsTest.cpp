/*
 * Applies the freeze, charm and sun events to live characters in a battle, then saves a plant kind
 * holding all three and reads it back. The battle tests call Execute directly and look at what
 * changed on the target or among the children of the sun control. Each of them also passes a null
 * target, which has to be harmless. The file test needs no battle, just a loader whose type
 * registry knows the character resources.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonWriter.h"
#include "engine/core/ResourceLoader.h"
#include "game/Character/CharacterEventCharmConfig/CharacterEventCharmConfig.h"
#include "game/Character/CharacterEventStopConfig/CharacterEventStopConfig.h"
#include "game/Character/CharacterEventSunConfig/CharacterEventSunConfig.h"
#include "game/Character/CharacterResourceTypes/CharacterResourceTypes.h"
#include "game/Character/Plant/PlantKindConfig/PlantKindConfig.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/BattleManager/BattleFixture.h"

namespace {

using CAMP = BattleCharacter::CAMP;

class CharacterEventKindsTest : public BattleFixture {
protected:
    // The prefab scenes are registered here so that they are known before a test body runs.
    CharacterEventKindsTest() { RegisterPrefabScenes(tree.GetScenes()); }

    // The camp is set by hand, and one step runs before the zombie is handed out, so tests start
    // with a character that has already been through a frame.
    TestZombie* Walker(float x = 800.0f) {
        auto* zombie = Add<TestZombie>({x, 300.0f}, "walker");
        zombie->camp = CAMP::ZOMBIE;
        Step();
        return zombie;
    }
};

TEST_F(CharacterEventKindsTest, AFreezeStopsTheTargetsTimeForItsSeconds) {
    TestZombie* zombie = Walker();
    CharacterEventStopConfig freeze;
    freeze.time = 2.0f;
    freeze.Execute(nullptr);
    freeze.Execute(zombie);
    Step();
    EXPECT_EQ(zombie->animeScale, 0.0f);
    // Two seconds are 120 frames at sixty a second. This makes 119 since the freeze, so time must
    // still stand; the three steps after it reach 122, past the end, and leave a frame or two for
    // rounding.
    Step(118);
    EXPECT_EQ(zombie->animeScale, 0.0f);
    Step(3);
    EXPECT_EQ(zombie->animeScale, 1.0f);
}

TEST_F(CharacterEventKindsTest, ACharmTurnsAZombieOnceAndLeavesPlantsAlone) {
    TestZombie* zombie = Walker();
    auto* plant = Add<TestPlant>({300.0f, 300.0f}, "plant");
    CharacterEventCharmConfig charm;
    charm.Execute(nullptr);
    charm.Execute(plant);
    EXPECT_EQ(plant->camp, CAMP::PLANT);
    charm.Execute(zombie);
    EXPECT_TRUE(zombie->charm);
    EXPECT_EQ(zombie->camp, CAMP::PLANT);
    // A second charm must not switch the camp back: the zombie stays on the plants' side.
    charm.Execute(zombie);
    EXPECT_EQ(zombie->camp, CAMP::PLANT);
}

TEST_F(CharacterEventKindsTest, ASunIsLeftWhereTheTargetStands) {
    TestZombie* zombie = Walker(700.0f);
    CharacterEventSunConfig sun;
    sun.num = 15.0f;
    sun.Execute(nullptr);
    sun.Execute(zombie);
    std::vector<BattleSun*> suns;
    sunControl->ForEachChild([&](engine::Node* child) {
        if (auto* made = dynamic_cast<BattleSun*>(child))
            suns.push_back(made);
    });
    // One sun in all: the null target made none. The check has to stop the test here, because the
    // next lines read the first element.
    ASSERT_EQ(suns.size(), 1u);
    EXPECT_EQ(suns[0]->sunNum, 15.0f);
    EXPECT_EQ(suns[0]->GetGlobalPosition(), zombie->GetGlobalPosition());
}

TEST(CharacterEventKindsFileTest, AKindsEventListComesBackWhole) {
    engine::TempDir data;
    engine::ResourceLoader loader;
    loader.SetDataRoot(data.Path().string());
    RegisterCharacterResources(loader.GetTypes());
    auto config = std::make_shared<PlantKindConfig>();
    config->bodySkeleton = "Assets/Skeleton/Plant/Test/Test.json";
    auto freeze = std::make_shared<CharacterEventStopConfig>();
    freeze->time = 6.5f;
    auto sun = std::make_shared<CharacterEventSunConfig>();
    sun->num = 30.0f;
    // Three different kinds in a mixed order, so that a loader which lost the concrete type or the
    // order would be caught by the casts below.
    config->rangeEffectEvent = {freeze, std::make_shared<CharacterEventCharmConfig>(), sun};
    config->rangeEffectCheckGround = true;
    config->rangeEffectCheckAll = true;
    config->attackArea = true;
    ASSERT_TRUE(loader.Save(config, "Preset/Plant/Test.json")) << loader.LastError();
    // Without this the loader could hand back the object it already holds, and the file would
    // never be read.
    loader.ClearCache();
    auto loaded = loader.Load<PlantKindConfig>("Preset/Plant/Test.json");
    ASSERT_NE(loaded, nullptr) << loader.LastError();
    // Comparing the written text covers the fields set above together, without an expectation for
    // each one.
    EXPECT_EQ(engine::JsonWriter::Document(*loaded), engine::JsonWriter::Document(*config));
    ASSERT_EQ(loaded->rangeEffectEvent.size(), 3u);
    auto* loadedFreeze = dynamic_cast<CharacterEventStopConfig*>(loaded->rangeEffectEvent[0].get());
    ASSERT_NE(loadedFreeze, nullptr);
    EXPECT_EQ(loadedFreeze->time, 6.5f);
    EXPECT_NE(dynamic_cast<CharacterEventCharmConfig*>(loaded->rangeEffectEvent[1].get()), nullptr);
    auto* loadedSun = dynamic_cast<CharacterEventSunConfig*>(loaded->rangeEffectEvent[2].get());
    ASSERT_NE(loadedSun, nullptr);
    EXPECT_EQ(loadedSun->num, 30.0f);
}

}  // namespace
