/*
 * Sets up a battle scene for tests of `plantControl`, with helpers to make grounds and packets,
 * choose a packet and move or click the pointer. The constructor registers the test scenes,
 * creates the seed bank, connects its signals to `plantControl` and then initialises the lawn.
 * PressRelease asks the bank to release the chosen packet, and a character that comes out through
 * characterCreate is moved to the character layer and noted in `created`. Packet events write to
 * the fixture's `events`, so a test can read afterwards what ran and in what order.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Node2D.h"
#include "engine/core/Texture.h"
#include "game/Config/BackgroundConfig/BackgroundConfig.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/PacketCoverCheckConfig/PacketCoverCheckConfig.h"
#include "game/Config/PacketEventConfig/PacketEventConfig.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "tests/game/BattleManager/BattleFixture.h"

namespace lawntest {

// Writes "tag:character" to a shared log when a packet's character events run.
class LogPacketEvent : public PacketEventConfig {
public:
    LogPacketEvent(std::string tag, std::vector<std::string>* log)
        : tag_(std::move(tag)), log_(log) {}

    std::string_view TypeName() const override { return "LogPacketEvent"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    // With the tag "plant" and a character named "Plant" the entry is "plant:Plant". The suffix
    // shows that the event ran while the character was not in the tree.
    void Execute(BattleCharacter* character) override {
        log_->push_back(tag_ + ":" + character->GetName() +
                        (character->IsInsideTree() ? "" : " (outside the tree)"));
    }

protected:
    // The copy keeps the same log pointer, so the events of a cloned config still land in the one
    // list.
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<LogPacketEvent>(*this);
    }

private:
    std::string tag_;
    std::vector<std::string>* log_;
};

// Lets a packet replace the characters of one name.
class NameCoverCheck : public PacketCoverCheckConfig {
public:
    explicit NameCoverCheck(std::string name) : name_(std::move(name)) {}

    std::string_view TypeName() const override { return "NameCoverCheck"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    bool Check(const BattleCharacter* character) const override {
        return character->GetName() == name_;
    }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<NameCoverCheck>(*this);
    }

private:
    std::string name_;
};

// A plant whose death takes its carrier with it.
class LinkedPlant : public TestPlant {
public:
    LinkedPlant() : TestPlant("LinkedPlant") { dieDestroyCarray = true; }
};

// Releases the chosen packet on "Press" or "Release", as the seed bank does every frame.
class PressRelease : public engine::Node2D {
public:
    explicit PressRelease(BattleSeedBank* bank) : engine::Node2D("PressRelease"), bank_(bank) {}

protected:
    void Process(double) override {
        const engine::Input& input = GetTree()->GetInput();
        // The two actions share one condition, so a frame in which both begin releases once.
        // Asking for "just pressed" keeps a held button from releasing again on later frames.
        if (input.IsActionJustPressed("Press") || input.IsActionJustPressed("Release"))
            bank_->PacketRelease();
    }

private:
    BattleSeedBank* bank_;
};

// The battle scene as far as the lawn needs it: the lawn before the seed bank among the
// siblings, the seed bank's signals connected to the lawn, the lawn's new characters added to
// the character layer and then placed, a tombstone layer, and the test kinds as scenes.
class LawnFixture : public BattleFixture {
protected:
    static constexpr const char* kPlant = "Test/Plant";
    static constexpr const char* kCarrier = "Test/Carrier";
    static constexpr const char* kLinked = "Test/LinkedPlant";
    static constexpr const char* kZombie = "Test/Zombie";
    static constexpr const char* kNotCharacter = "Test/NotCharacter";

    LawnFixture() {
        RegisterPrefabScenes(tree.GetScenes());
        Register<TestPlant>(kPlant, "Plant");
        Register<TestPlant>(kCarrier, "Carrier");
        Register<LinkedPlant>(kLinked);
        Register<TestZombie>(kZombie, "Zombie");
        tree.GetScenes().Register(kNotCharacter, [] { return std::make_unique<engine::Node2D>(); });

        tombstoneNode = control->CreateChild<engine::Node2D>("tombstoneNode");
        tombstoneNode->SetUniqueName(true);
        seedBank = control->CreateChild<BattleSeedBank>();
        control->seedBank = seedBank;
        bankRelease = control->CreateChild<PressRelease>(seedBank);
        seedBank->packetChoose.Connect(plantControl, &PlantControl::PacketChoose);
        seedBank->packetRelease.Connect(plantControl, &PlantControl::PacketRelease);
        plantControl->characterCreate.Connect(
            [this](BattleCharacter* character, engine::Vector2 pos) {
                created.push_back(character);
                // RemoveChild() hands over the ownership that AddChild() takes, so the character
                // stays alive while it changes parents. The position is set afterwards because a
                // global position depends on the parent.
                characterNode->AddChild(character->GetParent()->RemoveChild(character));
                character->SetGlobalPosition(pos);
            });
        // Any path gives a texture of 40 by 40, so sizes in the tests do not depend on image
        // files.
        services->Textures().SetLoader([](const std::string& path) {
            return std::make_shared<engine::Texture>(path, engine::Vector2i{40, 40});
        });
        plantControl->Init(Lawn());
    }

    template <class T, class... Args>
    void Register(const char* path, Args... args) {
        // The arguments are captured by value and used again for each instance the factory makes.
        // A `const char*` is copied as a pointer, so it must stay valid as long as the scene is
        // registered, as a string literal does.
        tree.GetScenes().Register(path, [args...] { return std::make_unique<T>(args...); });
    }

    // The default lawn, 9 x 5, with the given ground sets.
    static std::shared_ptr<BackgroundConfig> Lawn(
        std::vector<std::shared_ptr<GroundSetConfig>> groundSet = {}) {
        auto background = std::make_shared<BackgroundConfig>();
        background->groundSet = std::move(groundSet);
        return background;
    }

    static std::shared_ptr<GroundSetConfig> Ground(GroundSetConfig::GridRange range, float z,
                                                   bool canMove = true,
                                                   std::shared_ptr<PacketConfig> carrier = {}) {
        auto groundSet = std::make_shared<GroundSetConfig>();
        // The range holds first column, first row, last column and last row, with both ends
        // included: {0, 0, 3, 2} covers 4 by 3 cells.
        groundSet->gridRange = range;
        groundSet->cell->z = z;
        groundSet->cell->canMove = canMove;
        groundSet->cell->characterCarryDefaultPacket = std::move(carrier);
        return groundSet;
    }

    static constexpr const char* kPicture = "Assets/Texture/Test/Checker.png";
    static constexpr const char* kCarrierPicture = "Assets/Texture/GUI/Packet/SeedPacketCard.png";

    std::shared_ptr<PacketConfig> Packet(const char* scene, const std::string& tag = "plant") {
        auto packet = std::make_shared<PacketConfig>();
        packet->characterScene = scene;
        packet->characterTexture = kPicture;
        // The event points at this fixture's `events`, so the packet must not run its events after
        // the fixture is gone.
        packet->characterEvent.push_back(std::make_shared<LogPacketEvent>(tag, &events));
        return packet;
    }

    BattlePacket* BankPacket(std::shared_ptr<PacketConfig> config) {
        // The node belongs to the seed bank, and the caller gets a pointer it must not delete.
        auto* packet = seedBank->CreateChild<BattlePacket>();
        packet->Init(std::move(config), seedBank);
        return packet;
    }

    // Chooses the packet as a click on it would.
    BattlePacket* Choose(std::shared_ptr<PacketConfig> config) {
        BattlePacket* packet = BankPacket(std::move(config));
        packet->isChoose = true;
        seedBank->PacketChoose(packet);
        return packet;
    }

    void LimitSet(int plants) {
        auto limit = std::make_shared<LevelLimitConfig>();
        limit->limitNum = plants;
        Battle().ChangeLimit(limit);
    }

    // The centre of a cell's box on the flat lawn.
    static engine::Vector2 CellCentre(engine::Vector2i cell) {
        // For cell {1, 3} this is x = 256 + 80 + 40 = 376 and y = 80 + 285 + 47.5 = 412.5. The
        // height `z` of the ground is not taken into account.
        return {256.0f + cell.x * 80.0f + 40.0f, 80.0f + cell.y * 95.0f + 47.5f};
    }

    void PointerAt(engine::Vector2 at) {
        tree.PushInputEvent(engine::InputEvent::Motion(at));
        Step();
    }

    // One frame with a left click at the point, then one with the button up.
    void ClickAt(engine::Vector2 at) {
        // The motion comes first so that the pointer is already at the point when the button goes
        // down. A click costs two frames, which matters to a test that counts time.
        tree.PushInputEvent(engine::InputEvent::Motion(at));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, at));
        Step();
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, at));
        Step();
    }

    // For a position on the store this refers to the live cell, so a test can change it in place.
    // A position outside it gets a spare cell that keeps nothing.
    PlantGridCell& Cell(engine::Vector2i pos) { return plantControl->GetGridCell(pos); }

    engine::Node2D* tombstoneNode = nullptr;
    BattleSeedBank* seedBank = nullptr;
    PressRelease* bankRelease = nullptr;
    // In order of creation. The pointers are not owned, and an entry stays in the list after its
    // character is gone.
    std::vector<BattleCharacter*> created;
    std::vector<std::string> events;
};

}  // namespace lawntest
