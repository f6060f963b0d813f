/*
 * Checks the flags that GameSaveManager keeps for each level and stores as JSON in the user
 * folder. Tests change the map that GetSaveLevel hands out, write it with SaveGame and build
 * another manager on the same path to see what is read back. The other tests cover files that
 * cannot be used, debuff names that are refused and the line written to the event log.
 */
#include "game/GameSaveManager/GameSaveManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/SceneTree.h"
#include "tests/engine/core/TempDir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Flags = GameSaveManager::SaveLevel;

class GameSaveManagerTest : public ::testing::Test {
protected:
    std::string SavePath() const { return userDir.File("save.json"); }

    engine::TempDir userDir;
    engine::SceneTree tree;
};

TEST_F(GameSaveManagerTest, NewLevelHasTheThreeDifficultiesUnwon) {
    GameSaveManager save(tree, SavePath());
    // ElementsAre also checks the order, which is alphabetical here and not the order of
    // difficulty.
    EXPECT_THAT(
        save.GetSaveLevel("Level1"),
        ElementsAre(Pair("Difficult", false), Pair("Nightmare", false), Pair("Normal", false)));
}

TEST_F(GameSaveManagerTest, LiveFlagsRoundTripThroughTheFile) {
    {
        GameSaveManager save(tree, SavePath());
        // This must stay a reference: changes made to a copy would not reach SaveGame.
        Flags& level = save.GetSaveLevel("Level1");
        level["Difficult"] = true;
        GameSaveManager::SetDebuffFlag(level, "Fog");
        save.GetSaveLevel("Level2");
        save.SaveGame();
    }
    GameSaveManager save(tree, SavePath());
    EXPECT_EQ(save.GetSaveLevel("Level1"),
              (Flags{{"Normal", false}, {"Difficult", true}, {"Nightmare", false}, {"Fog", true}}));
    EXPECT_EQ(save.GetSaveLevel("Level2").size(), 3u);
}

TEST_F(GameSaveManagerTest, DamagedSaveIsKeptAsideAndDefaultsUsed) {
    // The first text is cut off and does not parse. The other four are valid JSON of the wrong
    // shape: an array at the top, an array for a level, a string for a flag, and null.
    const std::vector<std::string> damaged = {
        "{\"Level1\": {\"Normal\": tr",
        "[true, false]",
        "{\"Level1\": [true]}",
        "{\"Level1\": {\"Normal\": \"yes\"}}",
        "null",
    };
    // Each damage kept beside the earlier ones, none replaced.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string& text = damaged[i];
        SCOPED_TRACE(text);
        // The first copy is "save.json.bak"; later ones are numbered from 2, so i = 1 gives
        // "save.json.bak.2" and i = 4 gives "save.json.bak.5".
        const std::string keptAs = "save.json.bak" + (i == 0 ? "" : "." + std::to_string(i + 1));
        userDir.Write("save.json", text);
        testing::internal::CaptureStderr();
        GameSaveManager save(tree, SavePath());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_THAT(message, HasSubstr(SavePath()));
        // The comma ends the name. Without it, "save.json.bak" would also match a message about
        // "save.json.bak.2".
        EXPECT_THAT(message, HasSubstr(keptAs + ","));
        // One newline means the whole report fits on one line.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
        EXPECT_EQ(userDir.Read(keptAs), text);
        EXPECT_FALSE(save.GetSaveLevel("Level1")["Normal"]);
    }
}

TEST_F(GameSaveManagerTest, ReservedOrEmptyDebuffKeysAreRefused) {
    GameSaveManager save(tree, SavePath());
    Flags& level = save.GetSaveLevel("Level1");
    // The three names are the flags a new level starts with, so a debuff stored under one of them
    // would overwrite a difficulty's result.
    for (const char* key : {"", "Normal", "Difficult", "Nightmare"}) {
        SCOPED_TRACE(key);
        testing::internal::CaptureStderr();
        GameSaveManager::SetDebuffFlag(level, key);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("refused"));
    }
    // The manager on another path supplies untouched defaults to compare with. It lives until the
    // end of this statement, so the map it returns can still be read.
    EXPECT_EQ(level, GameSaveManager(tree, userDir.File("other.json")).GetSaveLevel("Level1"));
}

TEST_F(GameSaveManagerTest, SaveIsLoggedPerLevel) {
    {
        engine::EventLog log;
        ASSERT_TRUE(log.Open(userDir.File("run.log")));
        tree.SetEventLog(&log);
        GameSaveManager save(tree, SavePath());
        save.GetSaveLevel("Level1")["Normal"] = true;
        save.SaveGame();
        // The tree outlives the log, so its pointer must be cleared before the log goes out of
        // scope.
        tree.SetEventLog(nullptr);
    }

    // parse accepts a single JSON value, so a second logged line would make this test fail too.
    const nlohmann::json line = nlohmann::json::parse(userDir.Read("run.log"));
    EXPECT_EQ(line["event"], "save");
    EXPECT_EQ(line["saveKey"], "Level1");
    EXPECT_EQ(line["flags"]["Normal"], true);
}

}  // namespace
