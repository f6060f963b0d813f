/*
 * Supplies small event and check classes for the config tests, and a function that makes a loader
 * know them. Each class passes its configured value to the field visitor, so it is saved and
 * loaded like a game config, while what it notes during a run stays out of the file. The events
 * draw their run numbers from one shared counter, so the order can be compared across different
 * event classes.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/ResourceLoader.h"
#include "game/Config/GameResourceTypes/GameResourceTypes.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "game/Config/PacketCoverCheckConfig/PacketCoverCheckConfig.h"
#include "game/Config/PacketEventConfig/PacketEventConfig.h"
#include "game/Config/ProjectileEventConfig/ProjectileEventConfig.h"

// Event kinds that only record how they were run, so the tests can see the order of calls and
// the arguments handed through the configs.
namespace config_test {

// Every run takes the next number of one sequence shared by all recording events.
inline int& Sequence() {
    // A local static of an inline function is one object for the whole program, even when several
    // test files include this header. Nothing here resets it, so compare run numbers with each
    // other and not with fixed values.
    static int sequence = 0;
    return sequence;
}

class RecordLevelEventConfig : public LevelEventConfig {
public:
    static constexpr std::string_view kTypeName = "RecordLevelEventConfig";
    std::string tag;
    // Stays 0 until the event runs. The counter is raised before it is read, so the first run gets
    // 1; running the same event again overwrites the earlier number.
    int runAt = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override { visit("tag", tag); }
    void Execute() override { runAt = ++Sequence(); }

protected:
    // The copy constructor also copies runAt, so a clone of an event that has already run does not
    // start at 0.
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<RecordLevelEventConfig>(*this);
    }
};

class CountLevelEventConfig : public LevelEventConfig {
public:
    static constexpr std::string_view kTypeName = "CountLevelEventConfig";
    // Only a saved value that tests can set and read; Execute neither uses nor changes it.
    int count = 1;
    int runAt = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override { visit("count", count); }
    void Execute() override { runAt = ++Sequence(); }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<CountLevelEventConfig>(*this);
    }
};

class RecordPacketEventConfig : public PacketEventConfig {
public:
    static constexpr std::string_view kTypeName = "RecordPacketEventConfig";
    std::string tag;
    // Borrowed from the caller of Execute and not kept alive, so it may only be followed while
    // that character exists.
    BattleCharacter* character = nullptr;
    int runAt = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override { visit("tag", tag); }
    void Execute(BattleCharacter* target) override {
        character = target;
        runAt = ++Sequence();
    }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<RecordPacketEventConfig>(*this);
    }
};

class RecordProjectileEventConfig : public ProjectileEventConfig {
public:
    static constexpr std::string_view kTypeName = "RecordProjectileEventConfig";
    // The default a loaded event falls back to, so tests need another value to see that the field
    // was read.
    float damage = 20.0f;
    BattleCharacter* target = nullptr;
    bool aoe = false;
    int runAt = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override { visit("damage", damage); }
    // Keeps only the character passed third and the area flag; the two unnamed arguments are
    // dropped, so a test cannot inspect them here.
    void Execute(BattleProjectile*, BattleCharacter*, BattleCharacter* hit, bool isAoe) override {
        target = hit;
        aoe = isAoe;
        runAt = ++Sequence();
    }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<RecordProjectileEventConfig>(*this);
    }
};

class AnyCoverCheckConfig : public PacketCoverCheckConfig {
public:
    static constexpr std::string_view kTypeName = "AnyCoverCheckConfig";
    bool answer = true;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override { visit("answer", answer); }
    // Gives the configured answer without looking at the character, so a null pointer will do as
    // well.
    bool Check(const BattleCharacter*) const override { return answer; }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<AnyCoverCheckConfig>(*this);
    }
};

// A loader that knows the game's resources and the recording kinds above.
inline void RegisterAll(engine::ResourceLoader& loader) {
    // A reference to the loader's own registry, so the registrations take effect on the loader
    // that was passed in.
    engine::TypeRegistry& types = loader.GetTypes();
    RegisterGameResources(types);
    // A new recording kind needs a line here before a loader can create it from a file that names
    // it.
    types.Register<RecordLevelEventConfig>();
    types.Register<CountLevelEventConfig>();
    types.Register<RecordPacketEventConfig>();
    types.Register<RecordProjectileEventConfig>();
    types.Register<AnyCoverCheckConfig>();
}

}  // namespace config_test
