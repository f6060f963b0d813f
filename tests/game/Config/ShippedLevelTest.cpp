/*
 * Loads the level files from the source tree's data directory and checks that they are complete
 * and valid. The fixture registers only the game's own resource types and collects loader errors,
 * and the tests then run Validate and look at the results. One test also compares the test level
 * with what the writer would produce, so a new or renamed config field means updating that data
 * file too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonWriter.h"
#include "engine/core/ResourceLoader.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/GameResourceTypes/GameResourceTypes.h"
#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"

namespace {

// Relative to the data root, as the loader expects; code that opens the file directly has to put
// the data directory in front.
constexpr const char* kTestLevel = "Assets/Level/Test/TestLevel.json";

class ShippedLevelTest : public ::testing::Test {
protected:
    ShippedLevelTest() {
        RegisterGameResources(loader.GetTypes());
        // LD_SOURCE_DIR has to be a string literal, because the two parts are joined at compile
        // time.
        loader.SetDataRoot(LD_SOURCE_DIR "/data");
        loader.SetErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }

    engine::ResourceLoader loader;
    std::vector<std::string> errors;
};

TEST_F(ShippedLevelTest, TestLevelLoadsAndValidatesClean) {
    std::shared_ptr<BattleConfig> battle = loader.Load<BattleConfig>(kTestLevel);
    ASSERT_NE(battle, nullptr) << loader.LastError();
    ConfigReporter reporter(battle->GetPath());

    // The scene check is left empty, so scene paths are tested further down by their prefix
    // instead.
    EXPECT_TRUE(battle->Validate(reporter, {}));
    EXPECT_THAT(reporter.Messages(), ::testing::IsEmpty());
    EXPECT_THAT(errors, ::testing::IsEmpty());

    EXPECT_EQ(battle->saveKey, "TestLevel");
    // Stops here if there are no packets, as the loop below would otherwise pass without checking
    // anything.
    ASSERT_FALSE(battle->seedBank->packets.empty());
    for (const auto& packet : battle->seedBank->packets) {
        EXPECT_THAT(packet->characterScene, ::testing::StartsWith("Prefab/Character/Plant/"));
        EXPECT_GT(packet->itemNum, 0);
    }
    const LevelConfig& level = *battle->level;
    EXPECT_EQ(level.background->image, "Assets/Texture/Background/Lawn.png");
    EXPECT_EQ(level.background->gridNum, (engine::Vector2i{9, 5}));
    EXPECT_EQ(level.background->beginPos, (engine::Vector2{256.0f, 80.0f}));
    EXPECT_EQ(level.background->gridSize, (engine::Vector2{80.0f, 95.0f}));
    ASSERT_EQ(level.bigRound.size(), 2u);
    // Each big round must have two or three small rounds, and each of those at least one spawn.
    for (const auto& big : level.bigRound) {
        EXPECT_GE(big->smallRound.size(), 2u);
        EXPECT_LE(big->smallRound.size(), 3u);
        for (const auto& small : big->smallRound) {
            ASSERT_FALSE(small->spawn.empty());
            for (const auto& spawn : small->spawn)
                EXPECT_THAT(spawn->characterSpawnScene,
                            ::testing::StartsWith("Prefab/Character/Zombie/"));
        }
    }
}

// The file holds every field the game writes and nothing else, so the editor saves it unchanged.
TEST_F(ShippedLevelTest, TestLevelIsWhatTheGameWrites) {
    std::shared_ptr<BattleConfig> battle = loader.Load<BattleConfig>(kTestLevel);
    ASSERT_NE(battle, nullptr) << loader.LastError();
    // Read directly and not through the loader, so the comparison is made with the text as it
    // stands in the file.
    std::ifstream file(std::string(LD_SOURCE_DIR "/data/") + kTestLevel);

    // Parsing ignores white space, but the ordered type keeps the order of the keys, so fields in
    // another order fail the test. A file that cannot be opened makes the parser throw, which
    // fails the test as well.
    const nlohmann::ordered_json text = nlohmann::ordered_json::parse(file);

    EXPECT_EQ(engine::JsonWriter::Document(*battle), text);
}

TEST_F(ShippedLevelTest, EveryListedLevelLoadsAndValidatesClean) {
    std::ifstream list(LD_SOURCE_DIR "/data/Assets/Config/Level/LevelChooseList.json");
    const nlohmann::json paths = nlohmann::json::parse(list);
    // Guards against a list that is empty or nearly so, for which the loop would prove little.
    ASSERT_GE(paths.size(), 2u);
    for (const auto& path : paths) {
        auto choose = loader.Load<LevelChooseConfig>(path.get<std::string>());
        ASSERT_NE(choose, nullptr) << loader.LastError();
        ASSERT_NE(choose->battle, nullptr) << path;
        // Named after the battle's own path, so a message points to the battle and not to the list
        // entry that led to it.
        ConfigReporter reporter(choose->battle->GetPath());
        EXPECT_TRUE(choose->battle->Validate(reporter, {})) << path;
        EXPECT_THAT(reporter.Messages(), ::testing::IsEmpty()) << path;
        EXPECT_FALSE(choose->battle->seedBank->packets.empty()) << path;
    }
    // Checked once after the loop, so it covers the loader errors of all the listed levels
    // together.
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

}  // namespace
