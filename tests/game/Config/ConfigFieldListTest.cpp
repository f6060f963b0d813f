/*
 * Checks that the field list a resource class announces, the JSON written from it and the JSON
 * read into it agree. A visitor collects the fields a class reports; the tests compare them with
 * the written keys, round-trip default objects and shipped data through a scratch folder, and
 * check the messages for wrong input. The loaders share one message list, so a round trip that
 * should be silent is checked by that list being empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/ResourceLoader.h"
#include "game/Character/Plant/PlantKindConfig/PlantKindConfig.h"
#include "game/Config/GameResourceTypes/GameResourceTypes.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "game/Config/SeedBankConfig/SeedBankConfig.h"
#include "game/Config/SpawnConfig/SpawnConfig.h"
#include "tests/engine/core/TempDir.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using json = nlohmann::ordered_json;

// LD_SOURCE_DIR is a string literal given by the build, joined to "/data" at compile time.
constexpr const char* kDataRoot = LD_SOURCE_DIR "/data";

// What a properties panel would learn of each field, as one line per field:
// "key: shape [kind] [min..max] [required] [names]".
class FieldCollector final : public engine::FieldVisitor {
public:
    // Kept in the order the class reports its fields, since that order is compared with the
    // written document.
    std::vector<std::string> keys;
    // Keys of std::optional fields, written only when set.
    std::vector<std::string> optionalKeys;
    // Looking up a field that was not reported yields an empty line, so the test fails on the
    // comparison rather than crashing.
    std::map<std::string, std::string> lines;

    // The overload chosen tells the field's type; the value reference is ignored, because what is
    // collected is the description.
    void Field(const engine::FieldInfo& info, int&) override { Add(info, "int"); }
    void Field(const engine::FieldInfo& info, float&) override { Add(info, "float"); }
    void Field(const engine::FieldInfo& info, bool&) override { Add(info, "bool"); }
    void Field(const engine::FieldInfo& info, std::string&) override { Add(info, "text"); }
    void Field(const engine::FieldInfo& info, engine::Vector2&) override { Add(info, "vector"); }
    void Field(const engine::FieldInfo& info, engine::Vector2i&) override { Add(info, "cell"); }
    void Field(const engine::FieldInfo& info, engine::Vector4i&) override { Add(info, "cells"); }
    void Field(const engine::FieldInfo& info, std::vector<float>&) override { Add(info, "floats"); }
    void Field(const engine::FieldInfo& info, std::vector<std::string>&) override {
        Add(info, "texts");
    }
    void Field(const engine::FieldInfo& info, std::optional<float>&) override {
        AddOptional(info, "float?");
    }
    void Field(const engine::FieldInfo& info, std::optional<bool>&) override {
        AddOptional(info, "bool?");
    }
    void Field(const engine::FieldInfo& info, std::optional<engine::Vector2>&) override {
        AddOptional(info, "vector?");
    }
    // Joins the names in index order, giving for example "enum SUN|EXP".
    void Field(const engine::FieldInfo& info, engine::EnumField& field) override {
        std::string shape = "enum";
        for (std::size_t i = 0; i < field.Count(); ++i)
            shape.append(i == 0 ? " " : "|").append(field.Name(i));
        Add(info, shape);
    }
    void Field(const engine::FieldInfo& info, engine::ResourceField& field) override {
        Add(info, std::string(field.Kind().name));
    }
    void Field(const engine::FieldInfo& info, engine::ResourceListField& field) override {
        Add(info, "list of " + std::string(field.Kind().name));
    }

private:
    // Also lists the key as optional, so that a test can leave it out when comparing with the keys
    // written for an object whose optionals are unset.
    void AddOptional(const engine::FieldInfo& info, const std::string& shape) {
        optionalKeys.emplace_back(info.key);
        Add(info, shape);
    }
    void Add(const engine::FieldInfo& info, std::string line) {
        // Indexed by info.kind, so the texts must stay in the order of that enum, and a new kind
        // needs its own entry here.
        static constexpr const char* kKinds[] = {"", " scene", " picture", " sound", " skeleton"};
        line += kKinds[info.kind];
        // One bound is enough to print the range, with the missing side left blank: a minimum of 1
        // alone gives "1..", while -1 and 19 give "-1..19".
        if (info.min || info.max)
            line += " " + Bound(info.min) + ".." + Bound(info.max);
        if (info.required)
            line += " required";
        if (info.enumNumbers)
            line += " or number";
        keys.emplace_back(info.key);
        lines[std::string(info.key)] = line;
    }
    // A stream prints a whole double without decimals, so 1.0 becomes "1"; an unset bound becomes
    // empty text.
    static std::string Bound(const std::optional<double>& bound) {
        std::ostringstream text;
        if (bound)
            text << *bound;
        return text.str();
    }
};

// A loader over the shipped data that knows every resource class of the game.
class ConfigFieldListTest : public ::testing::Test {
protected:
    ConfigFieldListTest() { Configure(loader, kDataRoot); }

    // The handler captures the fixture, so the messages of several loaders end up in one list, in
    // the order they are reported.
    void Configure(engine::ResourceLoader& target, const std::string& root) {
        RegisterGameResources(target.GetTypes());
        target.SetDataRoot(root);
        target.SetErrorHandler([this](const std::string& message) { messages.push_back(message); });
    }

    template <class T>
    std::shared_ptr<T> LoadText(const std::string& text) {
        scratch.Write("Assets/Test.json", text);
        // A new loader for each call starts with an empty cache, so reusing the path
        // Assets/Test.json does not return an earlier object. The result outlives the loader
        // through its shared_ptr.
        engine::ResourceLoader scratchLoader;
        Configure(scratchLoader, scratch.Path().string());
        return scratchLoader.Load<T>("Assets/Test.json");
    }

    engine::ResourceLoader loader;
    engine::TempDir scratch;
    std::vector<std::string> messages;
};

// A default made valid where the class refuses its own defaults.
void MakeLoadable(engine::Resource& resource) {
    // bodySkeleton is a required field. The scratch folder holds no such skeleton and the round
    // trip still expects no message, so the text alone satisfies the load.
    if (auto* kind = dynamic_cast<PlantKindConfig*>(&resource))
        kind->bodySkeleton = "Assets/Skeleton/Plant/Test/Test.json";
}

std::vector<std::string> WrittenKeys(const engine::Resource& resource) {
    std::vector<std::string> keys;
    // ordered_json keeps keys in the order they were written, which lets the caller check the
    // order too. The type entry is skipped because it is not part of a class's field list.
    const json document = engine::JsonWriter::Document(resource);
    for (const auto& [key, value] : document.items()) {
        if (key != "type")
            keys.push_back(key);
    }
    return keys;
}

// Where `written` differs from what `original` says, "" when it holds every value `original`
// names (an embedded object is written whole, so `original` may leave fields out).
std::string FirstDifference(const json& original, const json& written, const std::string& at) {
    // The walk goes by the keys of original, so extra keys in written pass. Starting at "$", a
    // value b that differs inside object a is returned as "$.a.b".
    if (original.is_object()) {
        if (!written.is_object())
            return at;
        for (const auto& [key, value] : original.items()) {
            if (!written.contains(key))
                return at + "." + key;
            std::string difference = FirstDifference(value, written[key], at + "." + key);
            if (!difference.empty())
                return difference;
        }
        return "";
    }
    // Position carries meaning in a list, so a missing or extra entry counts as a difference of
    // the whole array.
    if (original.is_array()) {
        if (!written.is_array() || written.size() != original.size())
            return at;
        for (std::size_t i = 0; i < original.size(); ++i) {
            std::string difference =
                FirstDifference(original[i], written[i], at + "[" + std::to_string(i) + "]");
            if (!difference.empty())
                return difference;
        }
        return "";
    }
    // nlohmann compares numbers by value, so 3 in a file equals a written 3.0.
    return original == written ? "" : at;
}

TEST_F(ConfigFieldListTest, EveryTypeWritesItsFieldListAndReadsBackEqual) {
    const std::vector<std::string> names = loader.GetTypes().Names();
    // Keeps the loop below from passing by having nothing to check.
    ASSERT_GE(names.size(), 20u);
    // Saves go to the scratch folder, which keeps the shipped data untouched.
    engine::ResourceLoader saver;
    Configure(saver, scratch.Path().string());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<engine::Resource> made = loader.GetTypes().Create(name);
        MakeLoadable(*made);
        FieldCollector fields;
        made->Fields(fields);
        // Default objects are expected to have their optional fields unset and unwritten, so those
        // keys are taken out before the comparison.
        std::vector<std::string> always = fields.keys;
        std::erase_if(always, [&](const std::string& key) {
            return std::ranges::find(fields.optionalKeys, key) != fields.optionalKeys.end();
        });
        EXPECT_EQ(WrittenKeys(*made), always);

        const std::string path = "Assets/Types/" + name + ".json";
        ASSERT_TRUE(saver.Save(made, path)) << saver.LastError();
        const json written = engine::JsonWriter::Document(*made);
        // Without this the load could hand back the object just saved, and the file would not be
        // read.
        saver.ClearCache();
        std::shared_ptr<engine::Resource> loaded = saver.Load<engine::Resource>(path);
        ASSERT_NE(loaded, nullptr) << saver.LastError();
        EXPECT_EQ(engine::JsonWriter::Document(*loaded), written);
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(ConfigFieldListTest, FieldsTellAPanelWhatTheyHold) {
    FieldCollector packet;
    PacketConfig().Fields(packet);
    EXPECT_EQ(packet.lines["itemType"], "enum SUN|EXP");
    EXPECT_EQ(packet.lines["layoutTexture"], "text picture");
    EXPECT_EQ(packet.lines["characterScene"], "text scene");
    EXPECT_EQ(packet.lines["carryType"], "enum NOONE|WATER|POT or number");
    EXPECT_EQ(packet.lines["packetCoverCheck"], "PacketCoverCheckConfig");
    EXPECT_EQ(packet.lines["buttonEvent"], "list of LevelEventConfig");

    FieldCollector spawn;
    SpawnConfig().Fields(spawn);
    EXPECT_THAT(spawn.keys,
                ElementsAre("characterSpawnName", "characterSpawnScene", "weight", "line"));
    EXPECT_EQ(spawn.lines["characterSpawnScene"], "text scene required");
    EXPECT_EQ(spawn.lines["weight"], "int 1..");
    EXPECT_EQ(spawn.lines["line"], "int -1..19");

    FieldCollector shot;
    ProjectileSingleConfig().Fields(shot);
    EXPECT_EQ(shot.lines["followScene"], "texts scene");
    EXPECT_EQ(shot.lines["splashAudio"], "text sound");
    EXPECT_EQ(shot.lines["penetratePercentage"], "float 0..1");

    FieldCollector kind;
    PlantKindConfig().Fields(kind);
    EXPECT_EQ(kind.lines["preset"], "CharacterPresetConfig");
    EXPECT_EQ(kind.lines["bodySkeleton"], "text skeleton required");
}

// Every resource file the game ships loads clean, holds what the game writes for each key it
// names, and what the game writes for it reads back equal.
TEST_F(ConfigFieldListTest, EveryShippedResourceFileReadsBackEqual) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kDataRoot)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream file(entry.path());
        // With exceptions off, text that does not parse gives a discarded value, which is no
        // object and so is passed over. The checks below go from object to key to string because
        // get would throw on another type.
        const json text = json::parse(file, nullptr, false);
        if (text.is_object() && text.contains("type") && text["type"].is_string() &&
            loader.GetTypes().Has(text["type"].get<std::string>())) {
            paths.push_back(std::filesystem::relative(entry.path(), kDataRoot).string());
        }
    }
    // Guards against a filter that matches next to nothing.
    ASSERT_GE(paths.size(), 40u);

    engine::ResourceLoader copy;
    Configure(copy, scratch.Path().string());
    std::map<std::string, json> written;
    // Two passes are needed: a file can refer to others by path, so the scratch folder must hold
    // the complete set before the first reload.
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<engine::Resource> loaded = loader.Load<engine::Resource>(path);
        ASSERT_NE(loaded, nullptr) << loader.LastError();
        written[path] = engine::JsonWriter::Document(*loaded);
        std::ifstream file(std::string(kDataRoot) + "/" + path);
        const json text = json::parse(file);
        EXPECT_EQ(FirstDifference(text, written[path], "$"), "");
        scratch.Write(path, written[path].dump(2));
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<engine::Resource> reloaded = copy.Load<engine::Resource>(path);
        ASSERT_NE(reloaded, nullptr) << copy.LastError();
        EXPECT_EQ(engine::JsonWriter::Document(*reloaded), written[path]);
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(ConfigFieldListTest, FieldFaultsGiveOneMessageEachAndTheRestLoads) {
    const auto packet = LoadText<PacketConfig>(R"({"type": "PacketConfig",
        "itemNum": "many", "colour": "red", "packetCoverCheck": "Assets/Gone.json",
        "coldTime": 3, "characterScene": "Prefab/Character/Plant/Test/Test"})");

    ASSERT_NE(packet, nullptr);
    // The load succeeds despite three faults: the bad number leaves the default of 50, and the
    // missing file leaves a null pointer.
    EXPECT_EQ(packet->itemNum, 50);
    EXPECT_EQ(packet->packetCoverCheck, nullptr);
    EXPECT_EQ(packet->coldTime, 3.0f);
    EXPECT_EQ(packet->characterScene, "Prefab/Character/Plant/Test/Test");
    // The unknown key comes last although the text names colour before packetCoverCheck, so
    // unknown keys are reported after the known fields.
    EXPECT_THAT(messages, ElementsAre("Assets/Test.json: itemNum: expected a whole number",
                                      AllOf(StartsWith("Assets/Test.json: packetCoverCheck: "),
                                            HasSubstr("Assets/Gone.json: cannot open")),
                                      "Assets/Test.json: colour: unknown key; ignored"));
}

TEST_F(ConfigFieldListTest, UnknownKeyOfASharedFileIsReportedOnce) {
    scratch.Write("Assets/Packet/Pea.json", R"({"type": "PacketConfig", "itemNumber": 100})");
    const auto bank = LoadText<SeedBankConfig>(R"({"type": "SeedBankConfig",
        "packets": ["Assets/Packet/Pea.json", "Assets/Packet/Pea.json",
                    {"type": "PacketConfig", "cost": 1}]})");

    ASSERT_NE(bank, nullptr);
    // The list keeps both mentions of Pea.json, yet its unknown key is reported once, under its
    // own file name. The embedded packet has no file of its own and is named by its zero-based
    // place, packets[2].
    EXPECT_EQ(bank->packets.size(), 3u);
    EXPECT_THAT(messages, ElementsAre("Assets/Packet/Pea.json: itemNumber: unknown key; ignored",
                                      "Assets/Test.json: packets[2].cost: unknown key; ignored"));
}

TEST_F(ConfigFieldListTest, EnumsReadByNameAndCarryTypeByNumberToo) {
    struct Case {
        const char* field;
        int carryType;
        std::vector<std::string> messages;
    };
    // A refused value leaves the default, which is 0 for carryType. The characterCamp case shows
    // that taking numbers is not general to enums: the 1 is refused and PLANT stays.
    const std::vector<Case> cases{
        {R"("carryType": "WATER")", 1, {}},
        {R"("carryType": 2)", 2, {}},
        {R"("carryType": "BOAT")",
         0,
         {"Assets/Test.json: carryType: expected one of NOONE, WATER, POT, or its number"}},
        {R"("characterCamp": 1)",
         0,
         {"Assets/Test.json: characterCamp: expected one of PLANT, ZOMBIE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        messages.clear();
        const auto packet =
            LoadText<PacketConfig>(std::string(R"({"type": "PacketConfig", )") + c.field + "}");
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->carryType, c.carryType);
        EXPECT_EQ(packet->characterCamp, BattleCharacter::CAMP::PLANT);
        EXPECT_EQ(messages, c.messages);
    }
    PacketConfig pot;
    // Set by number but written by name: 2 is the third of NOONE, WATER, POT, so the document says
    // "POT".
    pot.carryType = 2;
    pot.itemType = PacketConfig::ITEMTYPE::EXP;
    const json document = engine::JsonWriter::Document(pot);
    EXPECT_EQ(document["carryType"], "POT");
    EXPECT_EQ(document["itemType"], "EXP");
    EXPECT_EQ(document["characterCamp"], "PLANT");
}

}  // namespace
