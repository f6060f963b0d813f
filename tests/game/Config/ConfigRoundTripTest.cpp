/*
 * Builds config objects in memory, saves them as JSON through a resource loader, loads them back
 * and checks that nothing was lost. The builder functions fill the objects, and the fixture
 * supplies a loader that writes into a temporary directory and forgets its cache between saving
 * and loading. Equality is judged on the documents that JsonWriter produces, so a field the writer
 * skips on both sides goes unnoticed there. The ConfigFieldsTest cases close that gap by listing
 * the keys each class has to write, in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonWriter.h"
#include "engine/core/ResourceLoader.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/ChangeProjectileConfig/ChangeProjectileConfig.h"
#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/Config/LevelEventBattleManagerConfig/LevelEventBattleManagerConfig.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/Config/ConfigTestTypes.h"

namespace {

using config_test::AnyCoverCheckConfig;
using config_test::RecordLevelEventConfig;
using config_test::RecordPacketEventConfig;
using config_test::RecordProjectileEventConfig;

// The tag is the only thing this event writes, so a distinct tag per place shows in the document
// if two events change places.
std::shared_ptr<RecordLevelEventConfig> LevelEvent(std::string tag) {
    auto event = std::make_shared<RecordLevelEventConfig>();
    event->tag = std::move(tag);
    return event;
}

// Each call returns a new packet that has no file of its own. A field lost on the way comes back
// with its default, so the comparison only notices it when the value here differs from that
// default; keep this in mind when adding fields.
std::shared_ptr<PacketConfig> MakePacket() {
    auto packet = std::make_shared<PacketConfig>();
    packet->itemType = PacketConfig::ITEMTYPE::EXP;
    packet->itemNum = 125;
    packet->itemCost = false;
    packet->layoutTexture = "Assets/Texture/Packet/Card.png";
    packet->characterTexture = "Assets/Texture/Packet/Plant.png";
    packet->characterTextureOffset = {3.5f, -7.0f};
    packet->characterFlip = true;
    packet->coldTime = 30.0f;
    packet->onceUse = true;
    packet->dieCold = true;
    packet->isButton = true;
    // AnyCoverCheckConfig answers true by default, so false proves that the nested object's own
    // field was read back and not just its type.
    auto cover = std::make_shared<AnyCoverCheckConfig>();
    cover->answer = false;
    packet->packetCoverCheck = cover;
    packet->characterRecordNum = false;
    packet->allPlacePlant = true;
    packet->carrayPlant = true;
    packet->characterScene = "Prefab/Character/Plant/Test/Test";
    packet->characterCamp = BattleCharacter::CAMP::ZOMBIE;
    packet->carryType = 2;
    packet->surroundPlant = true;
    auto characterEvent = std::make_shared<RecordPacketEventConfig>();
    characterEvent->tag = "planted";
    packet->characterEvent = {characterEvent};
    packet->buttonEvent = {LevelEvent("pressed")};
    return packet;
}

// Packs and unpacks nothing by itself: only the name varies, so two projectiles from here differ
// in that one field and have separate event objects.
std::shared_ptr<ProjectileSingleConfig> MakeProjectile(std::string name) {
    auto single = std::make_shared<ProjectileSingleConfig>();
    single->name = std::move(name);
    single->checkMode = ProjectileSingleConfig::CHECKMODE::ALLCAMP;
    single->projectileTexture = "Assets/Texture/Projectile/Pea.png";
    single->projectileScene = "Prefab/Projectile/Sprite/Pea";
    single->followScene = {"Prefab/Particles/Fire/ParticlesFire"};
    single->onGround = true;
    single->penetrate = true;
    single->penetrateNum = 3;
    single->penetratePercentage = 0.25f;
    single->bowling = true;
    single->bowlingYSpeed = 150.0f;
    single->boomerang = true;
    single->boomerangTime = 2.5f;
    single->track = true;
    // 0.1 has no exact binary value, unlike 0.25 or 2.5 nearby, so the comparison also depends on
    // a float surviving its text form.
    single->trackDelay = 0.1f;
    single->missile = true;
    single->missileMaxHigh = 320.0f;
    single->rotate = true;
    single->rotateScale = 6.0f;
    single->aoe = true;
    single->aoeSpread = {1.0f, 2.0f};
    single->splashAudio = "Assets/Audio/Effect/Splash.ogg";
    single->splashScene = "Prefab/Particles/Splash/Splash";
    auto hit = std::make_shared<RecordProjectileEventConfig>();
    // The event starts with 20 damage, so 40 can only come from the file.
    hit->damage = 40.0f;
    single->event = {hit};
    return single;
}

// The given packet is placed twice, in a ground cell and as the first packet of the seed bank.
// This lets a test check that both places lead to the same object after loading.
std::shared_ptr<BattleConfig> MakeFullBattle(const std::shared_ptr<PacketConfig>& sharedPacket) {
    auto battle = std::make_shared<BattleConfig>();
    battle->saveKey = "RoundTrip";
    // Dereferenced without a check, as are the background and the seed bank further down;
    // NewBattleConfigHoldsNewLevel pins that a new BattleConfig already holds them.
    LevelConfig& level = *battle->level;
    level.initSun = 300;
    level.initExp = 10;
    level.sunDrop = false;
    level.sunDropTime = 7.5f;
    level.sunDropNum = 50.0f;
    level.sunAutomaticCollect = false;
    level.background->image = "Assets/Texture/Background/Pool.png";
    level.background->beginPos = {200.0f, 60.0f};
    level.background->gridNum = {9, 6};
    level.background->gridSize = {81.5f, 85.0f};
    auto ground = std::make_shared<GroundSetConfig>();
    ground->gridRange = {0, 2, 8, 3};
    ground->cell->z = 12.5f;
    ground->cell->canMove = false;
    ground->cell->characterCarryDefaultPacket = sharedPacket;
    level.background->groundSet = {ground};
    auto limit = std::make_shared<LevelLimitConfig>();
    limit->limitNum = 12;
    level.limit = {limit};
    level.name = "Round trip";
    auto modifiers = std::make_shared<LevelEventBattleManagerConfig>();
    modifiers->zombieHpScale = 2.0f;
    modifiers->bungiPutZombie = true;
    modifiers->tombstoneRoundCreateNum = engine::Vector2{1.0f, 2.0f};
    // Two different classes in one list, so each entry has to carry its own type name to be read
    // back as the right class.
    level.event = {LevelEvent("start"), modifiers};
    auto spawn = std::make_shared<SpawnConfig>();
    spawn->characterSpawnName = "ZombieNormal";
    spawn->characterSpawnScene = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";
    spawn->weight = 3;
    spawn->line = 2;
    auto small = std::make_shared<SmallRoundConfig>();
    small->point = 9;
    // The same spawn is listed twice on purpose: repeated entries must come back as two and not be
    // merged into one.
    small->spawn = {spawn, spawn};
    small->minTime = 4.0f;
    small->maxTime = 18.0f;
    small->event = {LevelEvent("small")};
    auto big = std::make_shared<BigRoundConfig>();
    big->smallRound = {small};
    big->minTime = 6.0f;
    big->maxTime = 33.0f;
    big->event = {LevelEvent("big")};
    level.bigRound = {big};
    level.startRoundTime = 12.0f;
    level.camp = BattleCharacter::CAMP::ZOMBIE;
    level.difficult1Award = "Prefab/Award/One";
    level.difficult2Award = "Prefab/Award/Two";
    level.difficult3Award = "Prefab/Award/Three";
    // One packet that the caller may have saved to its own file, next to one that exists only
    // inside this battle, so both ways of storing a packet are covered.
    battle->seedBank->packets = {sharedPacket, MakePacket()};
    return battle;
}

// GoogleTest builds a new fixture for each test, so files, cached resources and collected errors
// do not carry over from one test to the next.
class ConfigRoundTripTest : public ::testing::Test {
protected:
    ConfigRoundTripTest() {
        // Has to happen before the first load, because the documents name their classes and the
        // loader needs the recording kinds as well as the game's own.
        config_test::RegisterAll(loader);
        loader.SetDataRoot(dir.Path().string());
        // A load can return an object and still report a faulty field, so the messages are kept
        // for tests that must see none.
        loader.SetErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }

    // Saves, forgets and loads again; what comes back must write the same document.
    template <class T>
    std::shared_ptr<T> SaveAndLoad(const std::shared_ptr<T>& resource, const std::string& path) {
        // An ASSERT macro cannot be used in a function that returns a value, so a failed save is
        // only recorded here and the callers assert on the returned pointer.
        EXPECT_TRUE(loader.Save(resource, path)) << loader.LastError();
        // Without this, the load could hand back the very object that was just saved, and the test
        // would compare it with itself.
        loader.ClearCache();
        return loader.Load<T>(path);
    }

    engine::TempDir dir;
    engine::ResourceLoader loader;
    std::vector<std::string> errors;
};

// Covers the deepest tree of configs in one go: level, background, rounds, spawns, events and
// packets, with one packet that lives in a separate file.
TEST_F(ConfigRoundTripTest, FullBattleConfigReadsBackEqual) {
    std::shared_ptr<PacketConfig> shared = MakePacket();
    // Must come before the battle is saved. Saving ties the packet to this path, so the battle can
    // refer to the file instead of holding a copy of the packet.
    ASSERT_TRUE(loader.Save(shared, "Assets/Packet/Shared.json"));
    std::shared_ptr<BattleConfig> battle = MakeFullBattle(shared);

    std::shared_ptr<BattleConfig> loaded = SaveAndLoad(battle, "Assets/Level/RoundTrip.json");

    ASSERT_NE(loaded, nullptr) << loader.LastError();
    // Both sides are ordered_json, whose equality takes the order of the keys into account, so a
    // difference in class name, value or field order fails here.
    EXPECT_EQ(engine::JsonWriter::Document(*loaded), engine::JsonWriter::Document(*battle));
    EXPECT_THAT(errors, ::testing::IsEmpty());
    // The shared packet stays one object in its own file, wherever it is referenced.
    const LevelConfig& level = *loaded->level;
    EXPECT_EQ(loaded->seedBank->packets[0]->GetPath(), "Assets/Packet/Shared.json");
    // Compares pointers, not contents: two equal copies of the packet would fail. Both references
    // have to resolve to the one object loaded from the shared file.
    EXPECT_EQ(level.background->groundSet[0]->cell->characterCarryDefaultPacket,
              loaded->seedBank->packets[0]);
    EXPECT_EQ(level.bigRound[0]->smallRound[0]->spawn.size(), 2u);
    EXPECT_EQ(loaded->seedBank->packets[1]->itemType, PacketConfig::ITEMTYPE::EXP);
    // The member is declared with a base class, so the cast only succeeds if the loader created
    // the class named in the file.
    EXPECT_NE(
        dynamic_cast<AnyCoverCheckConfig*>(loaded->seedBank->packets[1]->packetCoverCheck.get()),
        nullptr);
}

// Sets three of the optional modifiers and compares the exact text written after a round trip. A
// modifier that was not set must be absent from the file, not written as some default.
TEST_F(ConfigRoundTripTest, ModifierEventWritesOnlyTheModifiersItSets) {
    auto modifiers = std::make_shared<LevelEventBattleManagerConfig>();
    modifiers->plantAnimeScale = 0.5f;
    // Being set is what counts, not the value: false must appear in the file, while a modifier
    // without a value must not.
    modifiers->zombieDieCreateTombstone = false;
    modifiers->bungiPutZombieRange = engine::Vector2{4.0f, 8.0f};

    std::shared_ptr<LevelEventBattleManagerConfig> loaded =
        SaveAndLoad(modifiers, "Assets/Event/Modifiers.json");

    ASSERT_NE(loaded, nullptr);
    const nlohmann::ordered_json document = engine::JsonWriter::Document(*loaded);
    // Comparing the dumped text also pins the order of the fields and the form of the numbers,
    // such as 4.0 instead of 4. The two raw literals are joined into one string.
    EXPECT_EQ(document.dump(),
              R"({"type":"LevelEventBattleManagerConfig","plantAnimeScale":0.5,)"
              R"("zombieDieCreateTombstone":false,"bungiPutZombieRange":[4.0,8.0]})");
    // An unset modifier must stay empty after loading, otherwise the next save would write it.
    EXPECT_FALSE(loaded->plantHpScale.has_value());
}

// Runs the remaining top-level resources through the same cycle in one loop, each saved under a
// file named after its type.
TEST_F(ConfigRoundTripTest, OtherResourcesReadBackEqual) {
    auto debuff = std::make_shared<LevelDebuffConfig>();
    debuff->levelEvent = {LevelEvent("debuff")};
    debuff->saveKey = "NoSun";
    debuff->debuffName = "No sun";
    debuff->texture = "Assets/Texture/Debuff/NoSun.png";
    debuff->describe = "The sky drops nothing.";

    auto choose = std::make_shared<LevelChooseConfig>();
    // Nests a whole battle that was not saved first, so the round trip covers it as part of the
    // level choice.
    choose->battle = MakeFullBattle(MakePacket());
    choose->image = "Assets/Texture/Level/Card.png";

    auto projectile = std::make_shared<ProjectileConfig>();
    projectile->projectile = {MakeProjectile("Pea"), MakeProjectile("Snow")};
    auto change = std::make_shared<ChangeProjectileConfig>();
    change->projectileName = "Pea";
    change->projectileConfig = projectile;

    // The projectile comes before the change that refers to it, so it already has its own file
    // when the change is written.
    const std::vector<std::shared_ptr<engine::Resource>> resources{debuff, choose, projectile,
                                                                   change};
    for (const auto& resource : resources) {
        SCOPED_TRACE(std::string(resource->TypeName()));
        // The pointer type is engine::Resource, so the loader gets no hint about the class and has
        // to take it from the file.
        std::shared_ptr<engine::Resource> loaded =
            SaveAndLoad(resource, "Assets/Other/" + std::string(resource->TypeName()) + ".json");
        ASSERT_NE(loaded, nullptr) << loader.LastError();
        EXPECT_EQ(engine::JsonWriter::Document(*loaded), engine::JsonWriter::Document(*resource));
    }
}

// The file format the editor and the data share: each class writes exactly these fields.
TEST(ConfigFieldsTest, EachClassWritesItsFields) {
    // The factory returns a freshly built object with its defaults, and the keys are listed in the
    // order in which the class writes them.
    struct Case {
        std::function<std::shared_ptr<engine::Resource>()> make;
        std::vector<std::string> keys;
    };
    // Adding, removing, renaming or moving a field in one of these classes means changing its row
    // here. LevelEventBattleManagerConfig has no row because the fields it writes depend on which
    // modifiers are set; it has a test of its own above.
    const std::vector<Case> cases{
        {[] { return std::make_shared<LevelChooseConfig>(); }, {"battle", "image"}},
        {[] { return std::make_shared<BattleConfig>(); }, {"level", "seedBank", "saveKey"}},
        {[] { return std::make_shared<LevelConfig>(); },
         {"initSun", "initExp", "sunDrop", "sunDropTime", "sunDropNum", "sunAutomaticCollect",
          "background", "limit", "name", "event", "bigRound", "startRoundTime", "camp",
          "difficult1Award", "difficult2Award", "difficult3Award"}},
        {[] { return std::make_shared<BigRoundConfig>(); },
         {"smallRound", "minTime", "maxTime", "event"}},
        {[] { return std::make_shared<SmallRoundConfig>(); },
         {"point", "spawn", "minTime", "maxTime", "event"}},
        {[] { return std::make_shared<SpawnConfig>(); },
         {"characterSpawnName", "characterSpawnScene", "weight", "line"}},
        {[] { return std::make_shared<BackgroundConfig>(); },
         {"image", "beginPos", "gridNum", "gridSize", "groundSet"}},
        {[] { return std::make_shared<GroundSetConfig>(); }, {"gridRange", "cell"}},
        {[] { return std::make_shared<PlantGridCellConfig>(); },
         {"z", "canMove", "characterCarryDefaultPacket"}},
        {[] { return std::make_shared<LevelLimitConfig>(); }, {"limitName", "limitNum"}},
        {[] { return std::make_shared<LevelDebuffConfig>(); },
         {"levelEvent", "saveKey", "debuffName", "texture", "describe"}},
        {[] { return std::make_shared<SeedBankConfig>(); }, {"packets"}},
        {[] { return std::make_shared<PacketConfig>(); },
         {"itemType",
          "itemNum",
          "itemCost",
          "layoutTexture",
          "characterTexture",
          "characterTextureOffset",
          "characterFlip",
          "coldTime",
          "onceUse",
          "dieCold",
          "isButton",
          "packetCoverCheck",
          "characterRecordNum",
          "allPlacePlant",
          "carrayPlant",
          "characterScene",
          "characterCamp",
          "carryType",
          "surroundPlant",
          "characterEvent",
          "buttonEvent"}},
        {[] { return std::make_shared<ProjectileConfig>(); }, {"projectile"}},
        {[] { return std::make_shared<ProjectileSingleConfig>(); },
         {"name",
          "checkMode",
          "projectileTexture",
          "projectileScene",
          "followScene",
          "onGround",
          "penetrate",
          "penetrateNum",
          "penetratePercentage",
          "bowling",
          "bowlingYSpeed",
          "boomerang",
          "boomerangTime",
          "track",
          "trackDelay",
          "missile",
          "missileMaxHigh",
          "rotate",
          "rotateScale",
          "aoe",
          "aoeSpread",
          "splashAudio",
          "splashScene",
          "event"}},
        {[] { return std::make_shared<ChangeProjectileConfig>(); },
         {"projectileName", "projectileConfig"}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<engine::Resource> resource = c.make();
        SCOPED_TRACE(std::string(resource->TypeName()));
        // The ordered type matters: plain nlohmann::json sorts its keys, so level, seedBank,
        // saveKey would come out as level, saveKey, seedBank.
        const nlohmann::ordered_json document = engine::JsonWriter::Document(*resource);
        std::vector<std::string> keys;
        for (const auto& [key, value] : document.items()) {
            // The type entry names the class and is not one of its fields, so the lists above
            // leave it out.
            if (key != "type")
                keys.push_back(key);
        }
        // Comparing whole vectors catches a missing key, an extra key and a changed order alike.
        EXPECT_EQ(keys, c.keys);
    }
}

// Code that fills a new BattleConfig, such as the builders of these tests, relies on these nested
// objects being there. The two ASSERTs stop the test before a null pointer is followed.
TEST(ConfigFieldsTest, NewBattleConfigHoldsNewLevel) {
    const BattleConfig battle;
    ASSERT_NE(battle.level, nullptr);
    ASSERT_NE(battle.level->background, nullptr);
    // The validation tests never set the size of a valid lawn and count on this default, for
    // instance where they expect lanes 0 to 4.
    EXPECT_EQ(battle.level->background->gridNum, (engine::Vector2i{9, 5}));
    EXPECT_NE(battle.seedBank, nullptr);
}

}  // namespace
