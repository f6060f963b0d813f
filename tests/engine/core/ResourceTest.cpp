/*
 * Writes and reads small resource classes as JSON and checks the values, the sharing of loaded
 * objects and the messages for bad input. Each concrete class lists its fields once in Fields, and
 * that list serves both saving and loading. The "type" entry of an object selects the class to
 * build, which must have been registered with the loader. Loaded objects are kept by path, so
 * tests that need a real read from disk use a new loader or clear the cache first. Faults reach
 * the tests through an error handler that collects messages and through LastError.
 */
#include "engine/core/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/ResourceLoader.h"
#include "tests/engine/core/TempDir.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A small family shaped like the game's: a level with numbers, text, an enum, a referenced
// background and a polymorphic list of events.
class TestEvent : public Resource {
public:
    // Names the family in messages, as in "expected a TestEvent, got 'Background'". The class
    // itself is not registered, so a file has to name one of the derived types.
    static constexpr std::string_view kTypeName = "TestEvent";
};

class SpawnEvent : public TestEvent {
public:
    static constexpr std::string_view kTypeName = "SpawnEvent";
    std::string scene;
    // The value a file gets when it leaves the field out.
    int count = 1;

    std::string_view TypeName() const override { return kTypeName; }
    // The names given here are the keys in the file, so renaming one means that existing files no
    // longer fill the field.
    void Fields(FieldVisitor& visit) override {
        visit("scene", scene, {.kind = FieldInfo::Scene});
        visit("count", count, {.min = 1});
    }

protected:
    // Builds the copy with the copy constructor, so a newly added member is included without
    // further work. A derived class needs its own override, or the copy would be of the wrong
    // type.
    std::shared_ptr<Resource> Clone() const override { return std::make_shared<SpawnEvent>(*this); }
};

class SoundEvent : public TestEvent {
public:
    static constexpr std::string_view kTypeName = "SoundEvent";
    std::string sound;
    float volume = 1.0f;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(FieldVisitor& visit) override {
        visit("sound", sound, {.kind = FieldInfo::Sound});
        visit("volume", volume, {.min = 0, .max = 1});
    }

protected:
    std::shared_ptr<Resource> Clone() const override { return std::make_shared<SoundEvent>(*this); }
};

class Background : public Resource {
public:
    static constexpr std::string_view kTypeName = "Background";
    std::string image;
    Vector2 beginPos;
    // Stored as a list of exactly two whole numbers; [9] alone is reported as a fault.
    Vector2i gridNum{9, 5};

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(FieldVisitor& visit) override {
        visit("image", image, {.kind = FieldInfo::Picture});
        visit("beginPos", beginPos);
        visit("gridNum", gridNum);
    }

protected:
    std::shared_ptr<Resource> Clone() const override { return std::make_shared<Background>(*this); }
};

enum class Camp { Plant, Zombie };
// Ties the text in the file to the enum value. The order matters for messages, which list the
// names as "Plant, Zombie".
constexpr std::array<std::pair<std::string_view, Camp>, 2> kCampNames{
    {{"Plant", Camp::Plant}, {"Zombie", Camp::Zombie}}};

class Level : public Resource {
public:
    static constexpr std::string_view kTypeName = "Level";
    int initSun = 50;
    float sunDropTime = 10.0f;
    float startRoundTime = 0.0f;
    bool sunDrop = true;
    std::string name;
    Camp camp = Camp::Plant;
    std::vector<float> points;
    std::shared_ptr<Background> background;
    // Holds the base class, so one list can mix event types; the "type" of each entry decides what
    // is built.
    std::vector<std::shared_ptr<TestEvent>> events;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(FieldVisitor& visit) override {
        visit("initSun", initSun, {.min = -1});
        visit("sunDropTime", sunDropTime);
        visit("startRoundTime", startRoundTime);
        visit("sunDrop", sunDrop);
        visit("name", name);
        // An enum needs its name table passed along, since the visitor cannot get the names from
        // the type.
        visit("camp", camp, kCampNames);
        visit("points", points);
        // Being required does not stop a load in these tests: levels that leave the background
        // out, or set it to null, still come back.
        visit("background", background, {.required = true});
        visit("events", events);
    }
    // Works on the values already read. A failure here refuses the whole resource, so Load returns
    // null, whereas a fault in a single field is reported and the load goes on.
    void CheckRead(const JsonReader& reader) const override {
        if (initSun < -1)
            reader.Fail("initSun", "expected -1 or more");
    }

protected:
    // Copies the shared pointers and not what they point to, so a duplicate shares its background
    // and events with the original.
    std::shared_ptr<Resource> Clone() const override { return std::make_shared<Level>(*this); }
};

constexpr std::string_view kBackground = R"({"type": "Background", "image": "Assets/Day.png",
    "beginPos": [40.5, 80], "gridNum": [9, 5]})";

// A loader over `dir` that knows the test classes and collects its messages.
void Configure(ResourceLoader& loader, const TempDir& dir, std::vector<std::string>& messages) {
    loader.SetDataRoot(dir.Path().string());
    loader.SetErrorHandler(
        [&messages](const std::string& message) { messages.push_back(message); });
    // A type missing from this registry is reported as an unknown resource type when a file names
    // it.
    TypeRegistry& types = loader.GetTypes();
    types.Register<Level>();
    types.Register<Background>();
    types.Register<SpawnEvent>();
    types.Register<SoundEvent>();
}

class ResourceTest : public ::testing::Test {
protected:
    // Called from the body, when the members have been built, because the handler keeps a
    // reference to the message list.
    ResourceTest() { Configure(loader_, dir_, messages_); }

    TempDir dir_;
    ResourceLoader loader_;
    std::vector<std::string> messages_;
};

TEST_F(ResourceTest, SavedLevelLoadsBackEqual) {
    dir_.Write("Assets/Background/Day.json", kBackground);
    auto level = std::make_shared<Level>();
    level->initSun = -1;
    level->sunDropTime = 0.1f;
    level->startRoundTime = 12.25;
    level->sunDrop = false;
    // Quotes and a character outside ASCII, so both escaping and text encoding go through the
    // round trip.
    level->name = "Day \"1\" – Garten";
    level->camp = Camp::Zombie;
    level->points = {3, 5, 8};
    // Loaded rather than built here, so it has a path. A sub-resource with a path is saved as that
    // path, while the events below have none and are written out in full.
    level->background = loader_.Load<Background>("Assets/Background/Day.json");
    auto spawn = std::make_shared<SpawnEvent>();
    spawn->scene = "Prefab/Zombie/Walker";
    spawn->count = 4;
    auto sound = std::make_shared<SoundEvent>();
    sound->sound = "Audio/Horn.ogg";
    sound->volume = 0.7f;
    level->events = {spawn, sound};

    ASSERT_TRUE(loader_.Save(level, "Assets/Level/1.json")) << loader_.LastError();
    const std::string text = dir_.Read("Assets/Level/1.json");
    EXPECT_THAT(text, HasSubstr(R"("type": "Level")"));
    EXPECT_THAT(text, HasSubstr(R"("background": "Assets/Background/Day.json")"));
    // The float must be written in its short form and not as the longer decimal value it really
    // holds. The exact comparison after reloading shows that nothing is lost by it.
    EXPECT_THAT(text, HasSubstr(R"("sunDropTime": 0.1,)"));
    EXPECT_THAT(text, HasSubstr(R"("type": "SoundEvent")"));
    // Saving gives the object its path and puts it in the cache, so loading that path returns this
    // very object.
    EXPECT_EQ(level->GetPath(), "Assets/Level/1.json");
    EXPECT_EQ(loader_.Load<Level>("Assets/Level/1.json"), level);

    // Without this the next Load would return level again and the checks below would compare the
    // object with itself.
    loader_.ClearCache();
    const auto loaded = loader_.Load<Level>("Assets/Level/1.json");
    ASSERT_NE(loaded, nullptr) << loader_.LastError();
    ASSERT_NE(loaded, level);
    EXPECT_EQ(loaded->initSun, -1);
    EXPECT_EQ(loaded->sunDropTime, 0.1f);
    EXPECT_EQ(loaded->startRoundTime, 12.25);
    EXPECT_FALSE(loaded->sunDrop);
    EXPECT_EQ(loaded->name, level->name);
    EXPECT_EQ(loaded->camp, Camp::Zombie);
    EXPECT_THAT(loaded->points, ElementsAre(3, 5, 8));
    ASSERT_NE(loaded->background, nullptr);
    EXPECT_EQ(loaded->background->GetPath(), "Assets/Background/Day.json");
    EXPECT_EQ(loaded->background->image, "Assets/Day.png");
    EXPECT_EQ(loaded->background->beginPos, Vector2(40.5f, 80.0f));
    EXPECT_EQ(loaded->background->gridNum, Vector2i(9, 5));
    ASSERT_EQ(loaded->events.size(), 2u);
    // The list holds base pointers; the casts show that the right derived classes were built, in
    // the saved order.
    const auto* loadedSpawn = dynamic_cast<const SpawnEvent*>(loaded->events[0].get());
    const auto* loadedSound = dynamic_cast<const SoundEvent*>(loaded->events[1].get());
    ASSERT_NE(loadedSpawn, nullptr);
    ASSERT_NE(loadedSound, nullptr);
    EXPECT_EQ(loadedSpawn->scene, "Prefab/Zombie/Walker");
    EXPECT_EQ(loadedSpawn->count, 4);
    // An embedded object belongs to no file of its own, so it has no path.
    EXPECT_TRUE(loadedSpawn->GetPath().empty());
    EXPECT_EQ(loadedSound->sound, "Audio/Horn.ogg");
    EXPECT_EQ(loadedSound->volume, 0.7f);
    // Compares the complete text of both, which also covers fields not checked one by one above.
    EXPECT_EQ(JsonWriter::Document(*loaded), JsonWriter::Document(*level));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ResourceTest, MissingFieldsKeepDefaultsAndNullClearsAReference) {
    // Two different things in one file: fields left out keep the values set by the class, and an
    // explicit null is accepted as an empty reference.
    dir_.Write("Assets/Level/1.json", R"({"type": "Level", "background": null})");
    const auto level = loader_.Load<Level>("Assets/Level/1.json");
    ASSERT_NE(level, nullptr) << loader_.LastError();
    EXPECT_EQ(level->initSun, 50);
    EXPECT_EQ(level->sunDropTime, 10.0f);
    EXPECT_TRUE(level->sunDrop);
    EXPECT_EQ(level->background, nullptr);
    EXPECT_TRUE(level->events.empty());
}

TEST_F(ResourceTest, LoadsOnceAndSharesEverySpellingOfAPath) {
    dir_.Write("Assets/Background/Day.json", kBackground);
    dir_.Write("Assets/Level/1.json",
               R"({"type": "Level", "background": "Assets/Background/Day.json"})");
    // The same file in another spelling. Both come down to one normal form, so the two levels
    // share a single background object.
    dir_.Write("Assets/Level/2.json",
               R"({"type": "Level", "background": "./Assets//Background/Day.json"})");

    const auto first = loader_.Load<Level>("Assets/Level/1.json");
    const auto second = loader_.Load<Level>("Assets/Level/2.json");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->background, second->background);
    EXPECT_EQ(loader_.Load<Background>("Assets/Background/Day.json"), first->background);
    EXPECT_EQ(loader_.Load<Level>("./Assets/Level/1.json"), first);

    // Parsed once: a changed file is not read again until the cache is cleared.
    dir_.Write("Assets/Background/Day.json", R"({"type": "Background", "image": "Night.png"})");
    // The text on disk has changed, but the cached object is returned without a look at the file.
    EXPECT_EQ(loader_.Load<Background>("Assets/Background/Day.json")->image, "Assets/Day.png");
    // Empties the cache only. The levels above still hold the old background, while the next Load
    // builds a new one.
    loader_.ClearCache();
    EXPECT_EQ(loader_.Load<Background>("Assets/Background/Day.json")->image, "Night.png");
}

TEST_F(ResourceTest, DuplicateCopiesFieldsAndSharesSubResources) {
    // Background and events are embedded here, so the sharing checked below comes from the copy
    // and not from the path cache.
    dir_.Write("Assets/Level/1.json", R"({"type": "Level", "initSun": 75, "events": [
        {"type": "SpawnEvent", "scene": "Prefab/Zombie/Walker"}],
        "background": {"type": "Background", "image": "Day.png"}})");
    const auto original = loader_.Load<Level>("Assets/Level/1.json");
    ASSERT_NE(original, nullptr) << loader_.LastError();

    const auto copy = original->DuplicateAs<Level>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The copy has no path, so it does not stand in for the original, which the cache still
    // returns at the end.
    EXPECT_TRUE(copy->GetPath().empty());
    EXPECT_EQ(copy->initSun, 75);
    EXPECT_EQ(copy->background, original->background);
    // Compares pointers, so these are the same event objects. The list itself is separate, which
    // is why clearing it in the copy leaves the original with its one event.
    EXPECT_EQ(copy->events, original->events);

    copy->initSun = 10;
    copy->events.clear();
    EXPECT_EQ(original->initSun, 75);
    EXPECT_EQ(original->events.size(), 1u);
    EXPECT_EQ(loader_.Load<Level>("Assets/Level/1.json"), original);
}

struct ErrorCase {
    std::string name;
    // Pairs of path and text, written to the folder before the load. An empty list means that the
    // file is missing.
    std::vector<std::pair<std::string, std::string>> files;
    std::string load;
    // Chooses the type asked for in Load, which also decides whether the type found in the file is
    // accepted.
    bool asBackground = false;
    std::vector<std::string> messageParts;
    // A fault inside a field is reported and the load goes on.
    bool loads = false;
};

TEST(ResourceErrorTest, BadFilesGiveOneMessageNamingFileAndField) {
    const std::string level = "Assets/Level/1.json";
    const std::vector<ErrorCase> cases = {
        {"syntax",
         {{level, "{\n  \"type\": \"Level\",\n  \"initSun\": 50,,\n}"}},
         level,
         false,
         {"Assets/Level/1.json: not valid JSON at line 3, column 17"}},
        {"root not an object",
         {{level, "[1, 2]"}},
         level,
         false,
         {"Assets/Level/1.json: expected an object with a \"type\""}},
        {"missing type",
         {{level, R"({"initSun": 5})"}},
         level,
         false,
         {"Assets/Level/1.json: type: expected a string naming the resource type"}},
        {"wrong-typed nested field",
         {{level, R"({"type": "Level", "events": [{"type": "SoundEvent"},
                     {"type": "SpawnEvent", "count": "many"}]})"}},
         level,
         false,
         {"Assets/Level/1.json: events[1].count: expected a whole number"},
         true},
        {"fraction for a whole number",
         {{level, R"({"type": "Level", "initSun": 2.5})"}},
         level,
         false,
         {"Assets/Level/1.json: initSun: expected a whole number"},
         true},
        {"value refused by the class",
         {{level, R"({"type": "Level", "initSun": -5})"}},
         level,
         false,
         {"Assets/Level/1.json: initSun: expected -1 or more"}},
        {"list element",
         {{level, R"({"type": "Level", "points": [1, "x"]})"}},
         level,
         false,
         {"Assets/Level/1.json: points[1]: expected a number"},
         true},
        {"enum",
         {{level, R"({"type": "Level", "camp": "Robots"})"}},
         level,
         false,
         {"Assets/Level/1.json: camp: expected one of Plant, Zombie"},
         true},
        {"embedded without type",
         {{level, R"({"type": "Level", "events": [{"count": 2}]})"}},
         level,
         false,
         {"Assets/Level/1.json: events[0].type: expected a string"},
         true},
        {"unknown type",
         {{level, R"({"type": "Level", "events": [{"type": "Nope"}]})"}},
         level,
         false,
         {"Assets/Level/1.json: events[0].type: unknown resource type 'Nope'"},
         true},
        {"embedded of the wrong class",
         {{level, R"({"type": "Level", "events": [{"type": "Background"}]})"}},
         level,
         false,
         {"Assets/Level/1.json: events[0].type: expected a TestEvent, got 'Background'"},
         true},
        {"sub-resource neither path nor object",
         {{level, R"({"type": "Level", "events": [3]})"}},
         level,
         false,
         {"Assets/Level/1.json: events[0]: expected a path or an object"},
         true},
        {"wrong type for Load",
         {{"Assets/Day.json", std::string(kBackground)}},
         "Assets/Day.json",
         false,
         {"Assets/Day.json: type: expected a Level, got 'Background'"}},
        {"missing file", {}, level, false, {"Assets/Level/1.json: cannot open"}},
        {"refused path", {}, "../secret.json", false, {"'../secret.json': '..' is refused"}},
        {"error inside a referenced file",
         {{level, R"({"type": "Level", "background": "Assets/Bad.json"})"},
          {"Assets/Bad.json", R"({"type": "Background", "gridNum": [9]})"}},
         level,
         false,
         {"Assets/Bad.json: gridNum: expected [x, y] whole"},
         true},
        {"reference of the wrong class",
         {{level, R"({"type": "Level", "background": "Assets/Level/2.json"})"},
          {"Assets/Level/2.json", R"({"type": "Level"})"}},
         level,
         false,
         {"Assets/Level/1.json: background: 'Assets/Level/2.json' is a Level, expected a "
          "Background"},
         true},
        {"reference escaping the data folder",
         {{level, R"({"type": "Level", "background": "../secret.json"})"}},
         level,
         false,
         {"Assets/Level/1.json: background: '../secret.json': '..' is refused"},
         true},
        {"circular reference",
         {{level, R"({"type": "Level", "events": ["Assets/Level/1.json"]})"}},
         level,
         false,
         {"Assets/Level/1.json: events[0]: Assets/Level/1.json: circular reference"},
         true},
        {"bad background loaded directly",
         {{"Assets/Bad.json", R"({"type": "Background", "beginPos": "left"})"}},
         "Assets/Bad.json",
         true,
         {"Assets/Bad.json: beginPos: expected [x, y] numbers"},
         true},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder, loader and list for each case, so that no cached resource or earlier
        // message can carry over.
        TempDir dir;
        ResourceLoader loader;
        std::vector<std::string> messages;
        Configure(loader, dir, messages);
        for (const auto& [path, text] : c.files)
            dir.Write(path, text);

        // The type is a template argument fixed at compile time, so both calls have to be written
        // out.
        const bool loaded = c.asBackground ? loader.Load<Background>(c.load) != nullptr
                                           : loader.Load<Level>(c.load) != nullptr;
        EXPECT_EQ(loaded, c.loads);
        // LastError tells whether the load as a whole failed. A field fault that lets the load go
        // on reaches the handler but leaves LastError empty.
        EXPECT_EQ(loader.LastError().empty(), c.loads);
        // One fault gives one message, even when it lies in a referenced file: the level does not
        // report it a second time. An assertion, since the first entry is read next.
        ASSERT_EQ(messages.size(), 1u);
        for (const std::string& part : c.messageParts) {
            EXPECT_THAT(messages[0], HasSubstr(part));
        }
    }
}

TEST_F(ResourceTest, GoodLoadAfterAFailureClearsTheError) {
    dir_.Write("Assets/Level/1.json", R"({"type": "Level"})");
    // Fails first to leave an error behind, which the successful load below must clear; otherwise
    // a caller could mistake an old error for a new one.
    EXPECT_EQ(loader_.Load<Level>("Assets/Level/none.json"), nullptr);
    EXPECT_FALSE(loader_.LastError().empty());
    EXPECT_NE(loader_.Load<Level>("Assets/Level/1.json"), nullptr);
    EXPECT_TRUE(loader_.LastError().empty());
}

TEST_F(ResourceTest, SaveRefusesPathsOutsideTheDataFolder) {
    const auto level = std::make_shared<Level>();
    EXPECT_FALSE(loader_.Save(level, "../Level.json"));
    EXPECT_THAT(loader_.LastError(), HasSubstr("'..' is refused"));
    // A null resource is refused with a message naming the target path, and the call does not
    // crash.
    EXPECT_FALSE(loader_.Save(nullptr, "Assets/Level/1.json"));
    EXPECT_THAT(loader_.LastError(), HasSubstr("Assets/Level/1.json: nothing to save"));
    EXPECT_EQ(messages_.size(), 2u);
    // A refused save must not change the object, so it gets no path.
    EXPECT_TRUE(level->GetPath().empty());
}

TEST_F(ResourceTest, SavingUnderANewPathLetsTheOldFileLoadAgain) {
    dir_.Write("Assets/Level/1.json", R"({"type": "Level", "initSun": 75})");
    const auto level = loader_.Load<Level>("Assets/Level/1.json");
    ASSERT_NE(level, nullptr);
    // Changed in memory only; this value goes to the second file, and the first keeps 75.
    level->initSun = 100;
    ASSERT_TRUE(loader_.Save(level, "Assets/Level/2.json")) << loader_.LastError();
    // The object now belongs to its new path.
    EXPECT_EQ(loader_.Load<Level>("Assets/Level/2.json"), level);
    // The cache must have let go of the old path, or this would return the changed level. Instead
    // the file is read again and gives a separate object with 75.
    const auto old = loader_.Load<Level>("Assets/Level/1.json");
    ASSERT_NE(old, nullptr);
    EXPECT_NE(old, level);
    EXPECT_EQ(old->initSun, 75);
}

}  // namespace
}  // namespace engine
