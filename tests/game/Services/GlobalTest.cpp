/*
 * Checks Global, which holds the player count, the names of the input actions and the program's
 * folder, and through which scenes are changed and MP3 files named. The scene tests call
 * SceneChange or SceneReload and then step the tree one frame before looking at the current scene.
 * They start in "Scene/A", as the fixture leaves it.
 */
#include "game/Global/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/Services/ServicesFixture.h"

namespace {

using GlobalTest = ServicesFixture;

TEST_F(GlobalTest, PlayerNumStaysBetweenOneAndThree) {
    struct Case {
        int written;
        int read;
    };
    // Values outside the range go to the nearer end: 0 and -4 read as 1, 4 and 99 read as 3.
    const std::vector<Case> cases = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-4, 1}, {4, 3}, {99, 3}};
    Global& global = Global::Get();
    EXPECT_EQ(global.playerNum, 1);
    for (const Case& c : cases) {
        global.playerNum = c.written;
        EXPECT_EQ(global.playerNum, c.read) << "written " << c.written;
    }
}

TEST_F(GlobalTest, PlayerKeysNameTheInputActions) {
    const Global& global = Global::Get();
    // The first index is the player and the second the direction, so [1][2] is the second player's
    // left.
    EXPECT_EQ(global.playerKey[0][0], "P1Up");
    EXPECT_EQ(global.playerKey[1][2], "P2Left");
    EXPECT_EQ(global.playerKey[2][3], "P3Right");
}

TEST_F(GlobalTest, GamePathIsTheExecutablesFolder) {
    const std::string& path = Global::Get().gamePath;
    // /proc/self/exe is a link that Linux keeps to the running program, so this test needs Linux.
    EXPECT_EQ(path, std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    EXPECT_NE(path.back(), '/');
}

TEST_F(GlobalTest, SceneChangeAndReloadWorkWhilePausedAndUnpause) {
    Global& global = Global::Get();
    engine::Node* sceneA = tree.GetCurrentScene();
    tree.SetPaused(true);
    global.SceneReload();
    tree.Step(kFrame);
    EXPECT_EQ(tree.GetCurrentScenePath(), "Scene/A");
    // The path is "Scene/A" before and after, so the new node is what shows that the scene was
    // rebuilt.
    EXPECT_NE(tree.GetCurrentScene(), sceneA);
    EXPECT_FALSE(tree.IsPaused());

    tree.SetPaused(true);
    global.SceneChange("Scene/B");
    tree.Step(kFrame);
    EXPECT_EQ(tree.GetCurrentScenePath(), "Scene/B");
    EXPECT_FALSE(tree.IsPaused());
}

TEST_F(GlobalTest, UnknownSceneIsReportedAndChangesNothing) {
    engine::Node* scene = tree.GetCurrentScene();
    testing::internal::CaptureStderr();
    Global::Get().SceneChange("Scene/Nowhere");
    tree.Step(kFrame);
    // The whole output is compared, so any further message would fail the test too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Global: no scene registered as 'Scene/Nowhere'; the scene stays\n");
    EXPECT_EQ(tree.GetCurrentScene(), scene);
}

TEST_F(GlobalTest, LoadMP3KeepsAnAbsolutePathAndTheLoopFlag) {
    const AudioStreamMP3 stream = Global::Get().LoadMP3("/home/player/Music/BattleMusic.mp3", true);
    EXPECT_EQ(stream.path, "/home/player/Music/BattleMusic.mp3");
    EXPECT_TRUE(stream.loop);
}

}  // namespace
