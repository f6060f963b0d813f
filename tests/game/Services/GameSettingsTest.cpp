/*
 * Checks that GameSettings starts from defaults, writes changes to its file and sets a file aside
 * when it cannot use it. A second GameSettings on the same path plays the part of the next start
 * of the game.
 */
#include "game/GameSettings/GameSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/TempDir.h"

namespace {

using ::testing::HasSubstr;

class GameSettingsTest : public ::testing::Test {
protected:
    std::string SettingsPath() const { return userDir.File("settings.json"); }

    engine::TempDir userDir;
};

TEST_F(GameSettingsTest, DefaultsWithoutAFile) {
    GameSettings settings(SettingsPath());
    EXPECT_DOUBLE_EQ(settings.GetMusicVolume(), 100.0);
    EXPECT_DOUBLE_EQ(settings.GetSfxVolume(), 100.0);
    EXPECT_FALSE(settings.IsFullScreen());
    EXPECT_TRUE(settings.IsKeepAspect());
    // Reading the defaults must not create the file.
    EXPECT_FALSE(userDir.Exists("settings.json"));
}

TEST_F(GameSettingsTest, ChangesAreWrittenAndSignalledOnce) {
    {
        GameSettings settings(SettingsPath());
        int changes = 0;
        settings.changed.Connect([&changes] { ++changes; });
        settings.SetMusicVolume(35.0);
        // -3 is below the range and is held at 0, which still differs from the default of 100 and
        // so counts as a change.
        settings.SetSfxVolume(-3.0);
        settings.SetFullScreen(true);
        settings.SetKeepAspect(false);
        // Full screen is already on, so this adds no fifth signal to the four real changes.
        settings.SetFullScreen(true);
        EXPECT_EQ(changes, 4);
    }
    GameSettings settings(SettingsPath());
    EXPECT_DOUBLE_EQ(settings.GetMusicVolume(), 35.0);
    EXPECT_DOUBLE_EQ(settings.GetSfxVolume(), 0.0);
    EXPECT_TRUE(settings.IsFullScreen());
    EXPECT_FALSE(settings.IsKeepAspect());
}

TEST_F(GameSettingsTest, DamagedFileIsKeptAsideAndDefaultsUsed) {
    // The volume is valid and only fullScreen has the wrong type. The volume must still read 100
    // and not 20 below: one bad field discards the whole file.
    const std::string text = R"({"musicVolume": 20, "fullScreen": "yes"})";
    userDir.Write("settings.json", text);
    testing::internal::CaptureStderr();
    GameSettings settings(SettingsPath());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_THAT(message, HasSubstr("fullScreen"));
    EXPECT_THAT(message, HasSubstr("settings.json.bak"));
    EXPECT_EQ(userDir.Read("settings.json.bak"), text);
    EXPECT_DOUBLE_EQ(settings.GetMusicVolume(), 100.0);
    EXPECT_FALSE(settings.IsFullScreen());
}

}  // namespace
