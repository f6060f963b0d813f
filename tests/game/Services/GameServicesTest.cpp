/*
 * Checks the object that owns one run's services: each static Get() leads to the instance it
 * holds, the folders given to it are used, and the services go when it goes. ServicesFixture has
 * already built it when a test starts, so tests inspect it or end it with reset().
 */
#include "game/GameServices/GameServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/AudioManager/AudioManager.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/GameSettings/GameSettings.h"
#include "game/Global/Global.h"
#include "game/ObjectManager/ObjectManager.h"
#include "tests/game/Services/ServicesFixture.h"

namespace {

using GameServicesTest = ServicesFixture;
using GameServicesDeathTest = ServicesFixture;

TEST_F(GameServicesTest, EveryServiceReachesTheInstanceItOwns) {
    EXPECT_EQ(&GameServices::Get(), services.get());
    EXPECT_EQ(&Global::Get(), &services->GetGlobal());
    EXPECT_EQ(&AudioManager::Get(), &services->GetAudioManager());
    EXPECT_EQ(&ObjectManager::Get(), &services->GetObjectManager());
    EXPECT_EQ(&GameSaveManager::Get(), &services->GetGameSaveManager());
    EXPECT_EQ(&BattleManager::Get(), &services->GetBattleManager());
}

TEST_F(GameServicesTest, SetsUpResourcesAndUserFiles) {
    EXPECT_EQ(services->Resources().GetPaths().GetRoot(), kDataRoot);
    EXPECT_TRUE(services->Resources().GetTypes().Has("LevelConfig"));
    const std::filesystem::path user = userDir.Path();
    EXPECT_EQ(services->GetUserDir(), user.string());
    EXPECT_EQ(services->Settings().GetFilePath(), (user / "settings.json").string());
    EXPECT_EQ(GameSaveManager::Get().GetFilePath(), (user / "save.json").string());
}

TEST_F(GameServicesTest, ObjectManagerLivesBesideTheSceneAndBothLeaveWithTheServices) {
    engine::Node* pool = &ObjectManager::Get();
    EXPECT_EQ(pool->GetParent(), tree.GetRoot());
    // The pool hangs under the root and not under the scene, so replacing the scene does not free
    // it.
    EXPECT_FALSE(tree.GetCurrentScene()->IsAncestorOf(pool));
    // This also frees the pool, so the raw pointer above must not be used from here on.
    services.reset();
    EXPECT_EQ(tree.GetRoot()->GetChildCount(), 0u);
}

TEST_F(GameServicesDeathTest, GetWithoutServicesAsserts) {
    services.reset();
    // The statement runs in a child process, so its abort does not end the test program; the text
    // is matched against that process's stderr.
    EXPECT_DEATH(Global::Get(), "no GameServices");
}

TEST_F(GameServicesDeathTest, OnlyOneRunAtATime) {
    // The fixture's own instance is still alive, which makes this one the second.
    EXPECT_DEATH(GameServices(tree, audio, kDataRoot, userDir.Path().string()), "only one");
}

}  // namespace
