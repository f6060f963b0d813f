/*
 * Checks that lists of polymorphic events in JSON config files load as the right classes, in file
 * order, and receive the right arguments when run. The tests write JSON into a temporary folder,
 * load it through a loader that knows the recording event types, and then inspect or run the
 * loaded events. Those events keep what they were given, so the checks read their fields instead
 * of needing a battle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ResourceLoader.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/Config/ConfigTestTypes.h"

namespace {

using config_test::CountLevelEventConfig;
using config_test::RecordLevelEventConfig;
using config_test::RecordPacketEventConfig;
using config_test::RecordProjectileEventConfig;

class ConfigEventListTest : public ::testing::Test {
protected:
    ConfigEventListTest() {
        // The types must be registered before a load, because the "type" text in a file is looked
        // up among them. Errors are swallowed here: tests see a failed load as a null result and
        // print LastError, and the test of wrong entries installs its own handler.
        config_test::RegisterAll(loader);
        loader.SetDataRoot(dir.Path().string());
        loader.SetErrorHandler([](const std::string&) {});
    }

    // Goes through a real file, so that path handling and the file names in messages are exercised
    // too.
    template <class T>
    std::shared_ptr<T> LoadText(const std::string& path, const std::string& text) {
        dir.Write(path, text);
        return loader.Load<T>(path);
    }

    engine::TempDir dir;
    engine::ResourceLoader loader;
};

TEST_F(ConfigEventListTest, LevelEventsKeepTheirKindsAndOrder) {
    // Written first, because loading the level follows this path. Mixing a reference with embedded
    // objects checks that both forms keep their place in the list.
    dir.Write("Assets/Event/Shared.json", R"({"type": "CountLevelEventConfig", "count": 4})");
    auto level = LoadText<LevelConfig>("Assets/Level/Events.json", R"({
        "type": "LevelConfig",
        "event": [
            {"type": "RecordLevelEventConfig", "tag": "first"},
            "Assets/Event/Shared.json",
            {"type": "RecordLevelEventConfig", "tag": "third"}
        ]
    })");

    ASSERT_NE(level, nullptr) << loader.LastError();
    ASSERT_EQ(level->event.size(), 3u);
    auto* first = dynamic_cast<RecordLevelEventConfig*>(level->event[0].get());
    auto* shared = dynamic_cast<CountLevelEventConfig*>(level->event[1].get());
    auto* third = dynamic_cast<RecordLevelEventConfig*>(level->event[2].get());
    ASSERT_TRUE(first && shared && third);
    EXPECT_EQ(first->tag, "first");
    EXPECT_EQ(shared->count, 4);
    EXPECT_EQ(shared->GetPath(), "Assets/Event/Shared.json");
    EXPECT_EQ(third->tag, "third");
}

TEST_F(ConfigEventListTest, PacketRunsCharacterEventsOnThePlantedCharacterAndButtonEvents) {
    auto packet = LoadText<PacketConfig>("Assets/Packet/Button.json", R"({
        "type": "PacketConfig",
        "characterEvent": [
            {"type": "RecordPacketEventConfig", "tag": "a"},
            {"type": "RecordPacketEventConfig", "tag": "b"}
        ],
        "buttonEvent": [{"type": "RecordLevelEventConfig", "tag": "press"}]
    })");
    ASSERT_NE(packet, nullptr) << loader.LastError();
    // Only an address is needed: the checks compare the pointer, and it must not be dereferenced
    // because no character lives there.
    int stand = 0;
    auto* character = reinterpret_cast<BattleCharacter*>(&stand);

    packet->ExecuteCharacterEvent(character);
    packet->ExecuteButtonEvent();

    auto& a = dynamic_cast<RecordPacketEventConfig&>(*packet->characterEvent[0]);
    auto& b = dynamic_cast<RecordPacketEventConfig&>(*packet->characterEvent[1]);
    auto& press = dynamic_cast<RecordLevelEventConfig&>(*packet->buttonEvent[0]);
    EXPECT_EQ(a.character, character);
    EXPECT_EQ(b.character, character);
    // runAt grows from one run to the next, so this checks the order a, b, press and not merely
    // that each ran.
    EXPECT_LT(a.runAt, b.runAt);
    EXPECT_LT(b.runAt, press.runAt);
}

TEST_F(ConfigEventListTest, ProjectileEventsGetTheHit) {
    auto projectile = LoadText<ProjectileSingleConfig>("Assets/Projectile/Pea.json", R"({
        "type": "ProjectileSingleConfig",
        "name": "Pea",
        "checkMode": "SELFCAMP",
        "event": [{"type": "RecordProjectileEventConfig", "damage": 35}]
    })");
    ASSERT_NE(projectile, nullptr) << loader.LastError();
    EXPECT_EQ(projectile->checkMode, ProjectileSingleConfig::CHECKMODE::SELFCAMP);
    int stand = 0;
    auto* target = reinterpret_cast<BattleCharacter*>(&stand);

    // The first two arguments are null, so the checks rest on the target, the flag and the damage
    // read from the file.
    projectile->event[0]->Execute(nullptr, nullptr, target, true);

    auto& hit = dynamic_cast<RecordProjectileEventConfig&>(*projectile->event[0]);
    EXPECT_EQ(hit.damage, 35.0f);
    EXPECT_EQ(hit.target, target);
    EXPECT_TRUE(hit.aoe);
}

// An event list takes only events of its own family; a wrong one names the file and the entry.
// A wrong entry is reported and leaves the list as it was; the rest of the file loads.
TEST_F(ConfigEventListTest, WrongEntriesNameFileAndField) {
    struct Case {
        std::string json;
        std::string message;
    };
    // An unknown type name, an event of another family and a resource that is no event fail at the
    // entry's type field, while null has no such field and is reported at the entry itself.
    // saveKey follows the bad list, so reading it shows that loading went on.
    const std::vector<Case> cases{
        {R"({"type": "LevelDebuffConfig", "levelEvent": [{"type": "NoSuchEvent"}],
             "saveKey": "K"})",
         "Assets/Bad.json: levelEvent[0].type: unknown resource type 'NoSuchEvent'"},
        {R"({"type": "LevelDebuffConfig", "levelEvent": [{"type": "RecordPacketEventConfig"}],
             "saveKey": "K"})",
         "Assets/Bad.json: levelEvent[0].type: expected a LevelEventConfig, got "
         "'RecordPacketEventConfig'"},
        {R"({"type": "LevelDebuffConfig", "levelEvent": [{"type": "SpawnConfig"}],
             "saveKey": "K"})",
         "Assets/Bad.json: levelEvent[0].type: expected a LevelEventConfig, got 'SpawnConfig'"},
        {R"({"type": "LevelDebuffConfig", "levelEvent": [null], "saveKey": "K"})",
         "Assets/Bad.json: levelEvent[0]: expected a path or an object with a \"type\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> messages;
        loader.SetErrorHandler([&](const std::string& message) { messages.push_back(message); });
        // The cases share one path, so the cache is emptied to have the new text read instead of
        // getting the previous case's object.
        loader.ClearCache();
        const auto debuff = LoadText<LevelDebuffConfig>("Assets/Bad.json", c.json);
        ASSERT_NE(debuff, nullptr);
        EXPECT_TRUE(debuff->levelEvent.empty());
        EXPECT_EQ(debuff->saveKey, "K");
        EXPECT_THAT(messages, ::testing::ElementsAre(c.message));
    }
}

}  // namespace
