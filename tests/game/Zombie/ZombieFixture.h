#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Area2D.h"
#include "engine/core/EventLog.h"
#include "engine/core/RectangleShape.h"
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormalScene/ZombieNormalScene.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "skeleton/Skeleton.h"
#include "tests/game/BattleManager/BattleFixture.h"

namespace zombietest {

using Variant = ZombieNormalScene::Variant;
inline const Variant& kPlain = ZombieNormalScene::kVariants[0];
inline const Variant& kFlag = ZombieNormalScene::kVariants[1];
inline const Variant& kCone = ZombieNormalScene::kVariants[2];
inline const Variant& kBucket = ZombieNormalScene::kVariants[3];
inline const Variant& kScreendoor = ZombieNormalScene::kVariants[4];

// A walker that records the parts it throws and how often it is destroyed.
class RecordingWalker : public ZombieNormal {
public:
    struct Part {
        std::string name;
        engine::Node2D* marker;
        engine::Vector2 velocity;
    };

    RecordingWalker() : ZombieNormal("RecordingWalker") {}

    std::vector<Part> parts;
    // Outlives the walker, so a test can count after the node is gone.
    std::shared_ptr<int> destroys = std::make_shared<int>(0);

    void BreakPartCreate(const std::string& partName, engine::Node2D* marker,
                         engine::Vector2 velocity) override {
        parts.push_back({partName, marker, velocity});
    }

protected:
    void DestroyEffect() override { ++*destroys; }
};

// A plant with an area the walkers' mouths can meet.
class LawnPlant : public TestPlant {
public:
    explicit LawnPlant(float hp) : TestPlant("LawnPlant", hp) {
        auto* area = CreateChild<engine::Area2D>("PlantArea");
        area->CreateShape<engine::RectangleShape>(engine::Vector2{40.0f, 60.0f},
                                                  engine::Vector2{0.0f, -30.0f});
    }
};

// A battle whose character layer takes walkers made from their scenes, as the waves make them.
class ZombieFixture : public BattleFixture {
protected:
    static constexpr float kZombieX = 700.0f;

    ZombieFixture() {
        RegisterPrefabScenes(tree.GetScenes());
        log.Open(userDir.File("run.log"));
        tree.SetEventLog(&log);
    }
    ~ZombieFixture() override { tree.SetEventLog(nullptr); }

    // The logged events of that name, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(userDir.Read("run.log"));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["event"] == name)
                found.push_back(std::move(entry));
        }
        return found;
    }

    static float LaneY(int lane) { return 100.0f + 100.0f * lane; }

    ZombieNormal* Spawn(const Variant& variant, int lane = 2, float x = kZombieX) {
        return Spawn<ZombieNormal>(variant.scenePath, lane, x);
    }

    // A zombie from its scene, placed in the lane as the battle places it.
    template <class T>
    T* Spawn(std::string_view scenePath, int lane = 2, float x = kZombieX) {
        std::unique_ptr<engine::Node> node = tree.GetScenes().Instantiate(scenePath);
        auto* zombie = dynamic_cast<T*>(node.get());
        EXPECT_NE(zombie, nullptr) << scenePath;
        if (!zombie)
            return nullptr;
        zombie->gridPos = {-1, lane};
        characterNode->AddChild(std::move(node));
        zombie->SetGlobalPosition({x, LaneY(lane)});
        return zombie;
    }

    RecordingWalker* SpawnRecording(
        const Variant& variant, int lane = 2,
        ZombieNormal::ZOMBIETYPE mode = ZombieNormal::ZOMBIETYPE::NORMAL) {
        auto walker = std::make_unique<RecordingWalker>();
        ZombieNormalScene::Build(*walker, variant);
        walker->modeType = mode;
        walker->gridPos = {-1, lane};
        RecordingWalker* raw = characterNode->AddChild(std::move(walker));
        raw->SetGlobalPosition({kZombieX, LaneY(lane)});
        return raw;
    }

    // A plant standing in its cell, as planting leaves it.
    LawnPlant* AddPlant(int column, int lane, float x, float hp = 300.0f) {
        auto* plant = characterNode->CreateChild<LawnPlant>(hp);
        plant->gridPos = {column, lane};
        plant->SetGlobalPosition({x, LaneY(lane)});
        Battle().GetGridCell(plant->gridPos).character = plant;
        return plant;
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    static ArmorInstance Piece(const std::string& name, int stage, bool front = false) {
        ArmorInstance piece;
        piece.name = name;
        piece.type = front ? ArmorConfig::ARMORTYPE::FRONT : ArmorConfig::ARMORTYPE::BODY;
        piece.hp = piece.hpMax = 100.0f;
        piece.breakPointStage = stage;
        return piece;
    }

    // The sprite's skin is made of exactly the named skins, in that order (later ones win a
    // slot). Every slot shows the same attachment in both skins (the generator names each
    // slot's attachment after the slot).
    static void ExpectSkinOf(const skeleton::SkeletonSprite& sprite,
                             const std::vector<std::string>& names) {
        const skeleton::SkeletonData& data = sprite.GetSkeleton()->Data();
        skeleton::Skin expected("Current");
        for (const std::string& name : names) {
            const skeleton::Skin* named = data.FindSkin(name);
            ASSERT_NE(named, nullptr) << name;
            expected.AddSkin(*named);
        }
        const skeleton::Skin& actual = sprite.GetSkeleton()->GetSkin();
        EXPECT_EQ(actual.Name(), "Current");
        EXPECT_EQ(actual.Size(), expected.Size());
        for (int slot = 0; slot < static_cast<int>(data.Slots().size()); ++slot) {
            const int attachment = data.FindAttachmentName(data.Slots()[slot].name);
            EXPECT_EQ(actual.GetAttachment(slot, attachment),
                      expected.GetAttachment(slot, attachment))
                << "slot " << data.Slots()[slot].name;
        }
    }

    // How a drop node started off: its first frame's velocity (gravity taken out) and spin.
    struct DropStart {
        float vx, vy, spin;
    };
    DropStart MeasureDrop(const BoneNodeArmorDrop& node) {
        const engine::Vector2 start = node.GetPosition();
        const float startRotation = node.GetRotation();
        Step(1);
        const float dt = static_cast<float>(kFrame);
        return {(node.GetPosition().x - start.x) / dt,
                (node.GetPosition().y - start.y) / dt - BoneNodeArmorDrop::kGravity * dt,
                (node.GetRotation() - startRotation) / dt * 180.0f / std::numbers::pi_v<float>};
    }
    static constexpr double kDropTime = BoneNodeArmorDrop::kFallTime + BoneNodeArmorDrop::kFadeTime;

    engine::EventLog log;
};

}  // namespace zombietest
