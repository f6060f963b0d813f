/*
 * Checks that character resources survive a trip through their JSON files, that bad files are
 * reported usefully, and that the destroy event does its damage in a battle. The file tests share
 * a loader over a scratch folder: they save or write a file, drop the cache and load it again. The
 * event tests skip files, build the event in code and execute it on plants and zombies of chosen
 * health.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonWriter.h"
#include "engine/core/ResourceLoader.h"
#include "game/Character/BreakPartConfig/BreakPartConfig.h"
#include "game/Character/CharacterEventDestroyConfig/CharacterEventDestroyConfig.h"
#include "game/Character/CharacterResourceTypes/CharacterResourceTypes.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/BattleManager/BattleFixture.h"

namespace {

using ARMORTYPE = ArmorConfig::ARMORTYPE;
using DESTORYTYPE = CharacterEventDestroyConfig::DESTORYTYPE;

// A loader of its own over a scratch data folder, knowing only the character resources.
class CharacterResourceTest : public ::testing::Test {
protected:
    // The types must be registered before the first load. The empty handler keeps expected errors
    // quiet; LastError still supplies the text for failure messages.
    CharacterResourceTest() {
        loader.SetDataRoot(data.Path().string());
        RegisterCharacterResources(loader.GetTypes());
        loader.SetErrorHandler([](const std::string&) {});
    }

    template <class T>
    std::shared_ptr<T> SaveAndLoad(const std::shared_ptr<T>& resource, const std::string& path) {
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. A failed
        // save therefore runs on to the load, and callers must check the result for null.
        EXPECT_TRUE(loader.Save(resource, path)) << loader.LastError();
        // Forces the load to read the file instead of returning the saved object from the cache.
        loader.ClearCache();
        return loader.Load<T>(path);
    }

    // Declared before the loader, so the folder is destroyed after it.
    engine::TempDir data;
    engine::ResourceLoader loader;
};

TEST_F(CharacterResourceTest, APresetWithItsArmourComesBackWhole) {
    auto preset = MakePreset(270.0f, {2.0f / 3.0f, 1.0f / 3.0f},
                             {MakeArmor("Cone", ARMORTYPE::BODY, 370.0f, {0.66f, 0.33f}),
                              MakeArmor("Screendoor", ARMORTYPE::FRONT, 1100.0f)});
    preset->canRecordNum = false;
    auto loaded = SaveAndLoad(preset, "Preset/Zombie/Test.json");
    ASSERT_NE(loaded, nullptr) << loader.LastError();
    // The text of both objects is compared, which covers the nested armour too; the checks below
    // look at single values in the loaded object itself.
    EXPECT_EQ(engine::JsonWriter::Document(*loaded), engine::JsonWriter::Document(*preset));
    ASSERT_EQ(loaded->armor.size(), 2u);
    EXPECT_EQ(loaded->armor[1]->name, "Screendoor");
    EXPECT_EQ(loaded->armor[1]->type, ARMORTYPE::FRONT);
    EXPECT_FALSE(loaded->canRecordNum);
}

TEST_F(CharacterResourceTest, EventsAndPartsComeBackWhole) {
    auto event = std::make_shared<CharacterEventDestroyConfig>();
    event->type = DESTORYTYPE::FLASTER;
    event->num = 1500.0f;
    auto loadedEvent = SaveAndLoad(event, "Assets/Event/Flatten.json");
    ASSERT_NE(loadedEvent, nullptr) << loader.LastError();
    EXPECT_EQ(loadedEvent->type, DESTORYTYPE::FLASTER);
    EXPECT_EQ(loadedEvent->num, 1500.0f);

    auto part = std::make_shared<BreakPartConfig>();
    part->texture = "Assets/Image/Zombie/Head.png";
    auto loadedPart = SaveAndLoad(part, "Assets/BreakPart/Head.json");
    ASSERT_NE(loadedPart, nullptr) << loader.LastError();
    EXPECT_EQ(loadedPart->texture, part->texture);
}

// Health the class cannot use, and a broken file, fail the load; a wrong value inside a field
// is reported and that field keeps its default.
TEST_F(CharacterResourceTest, BadFieldsAreReportedWithTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
        bool loads;
    };
    // Break points must run downwards and be fractions of full health: 0.3 before 0.6 is refused,
    // and so is 1.5. The last three cases are wrong values inside a field, two of them in a nested
    // armour piece, and there the message has to give the path with its index, such as
    // armor[0].hp.
    const std::vector<Case> cases = {
        {R"({"type": "CharacterPresetConfig", "hp": 0})", "hp", false},
        {R"({"type": "CharacterPresetConfig", "hp": 10, "breakPoint": [0.3, 0.6]})", "breakPoint",
         false},
        {R"({"type": "CharacterPresetConfig", "breakPoint": [1.5]})", "breakPoint", false},
        {R"({"type": "CharacterPresetConfig", "hp": )", "", false},
        {R"({"type": "CharacterPresetConfig",
             "armor": [{"type": "ArmorConfig", "name": "Cone", "armorType": "HEAD"}]})",
         "armor[0].armorType", true},
        {R"({"type": "CharacterPresetConfig",
             "armor": [{"type": "ArmorConfig", "hp": -5}]})",
         "armor[0].hp", true},
        {R"({"type": "CharacterEventDestroyConfig", "destoryType": "SQUASH"})", "destoryType",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> messages;
        // Set again on each pass, so that messages go to the list belonging to the current case.
        loader.SetErrorHandler([&](const std::string& message) { messages.push_back(message); });
        data.Write("Preset/Bad.json", c.json);
        loader.ClearCache();
        // Loaded as the base class because the cases mix presets and events.
        EXPECT_EQ(loader.Load<engine::Resource>("Preset/Bad.json") != nullptr, c.loads);
        // One mistake gives one message, not a second from the object around it. The check stops
        // the test, since the next lines read the first message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("Preset/Bad.json"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.field), std::string::npos) << messages[0];
    }
}

using CharacterEventDestroyTest = BattleFixture;

TEST_F(CharacterEventDestroyTest, DamagesArmourFirstAndFlattensWhatItEmpties) {
    CharacterEventDestroyConfig flatten;
    flatten.type = DESTORYTYPE::FLASTER;
    flatten.num = 1500.0f;
    flatten.Execute(nullptr);

    auto* sturdy = Add<TestZombie>({800, 200}, "sturdy", 2000.0f);
    flatten.Execute(sturdy);
    // 2000 - 1500 leaves 500. Flattening destroys a target when the damage empties it, so this one
    // stays.
    EXPECT_FLOAT_EQ(sturdy->instance->hp, 500.0f);
    EXPECT_FALSE(sturdy->IsDestroyed());

    auto* plant = Add<TestPlant>({300, 200}, "plant", 300.0f);
    flatten.Execute(plant);
    // The same event on 300 health empties the plant, and it is destroyed at once, without a step
    // in between.
    EXPECT_TRUE(plant->IsDestroyed());

    auto* zombie = Add<TestZombie>({800, 200}, "zombie", 270.0f);
    flatten.Execute(zombie);
    EXPECT_TRUE(zombie->instance->nearDie);
    EXPECT_TRUE(zombie->IsDestroyed());

    // The type keeps its default here, which deals damage without flattening.
    CharacterEventDestroyConfig hit;
    hit.num = 300.0f;
    auto* armoured = Add<TestZombie>({800, 200}, "armoured", 270.0f);
    // TestZombie builds its preset from health alone, so the bucket is added to the live instance.
    armoured->instance->armorList.emplace_back(*MakeArmor("Bucket", ARMORTYPE::BODY, 1100.0f),
                                               1.0f);
    hit.Execute(armoured);
    // The bucket absorbs the full 300 of its 1100, and the body behind it is untouched.
    EXPECT_FLOAT_EQ(armoured->instance->armorList[0].hp, 800.0f);
    EXPECT_FLOAT_EQ(armoured->instance->hp, 270.0f);
    auto* weak = Add<TestZombie>({800, 200}, "weak", 100.0f);
    hit.Execute(weak);
    EXPECT_TRUE(weak->instance->nearDie);
    // Emptied by the plain type, the zombie is near death but still there, unlike the flattened
    // one above.
    EXPECT_FALSE(weak->IsDestroyed());
}

}  // namespace
