/*
 * Gives projectile tests a lawn, characters with hit areas, and shots whose effects can be read
 * back. Config builds a projectile config holding an event that appends to the strikes list, and
 * Shoot takes a projectile from the pool and starts it with that config. Once a test has stepped
 * the battle, it compares strikes, the audio log or the projectile's presence in the tree with
 * what it expects.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"
#include "tests/game/BattleManager/BattleFixture.h"

// What a projectile's events saw, one entry per Execute.
struct ProjectileStrike {
    std::string target;
    bool isAoe = false;
    std::string firer;
    // Memberwise equality lets a test compare a whole list of strikes, order included, with an
    // expected one.
    bool operator==(const ProjectileStrike&) const = default;
};

// A projectile event that writes each call to a shared list.
class RecordingProjectileEvent : public ProjectileEventConfig {
public:
    // The list is borrowed and must outlive this event and its clones.
    explicit RecordingProjectileEvent(std::vector<ProjectileStrike>* strikes) : strikes_(strikes) {}

    std::string_view TypeName() const override { return "RecordingProjectileEvent"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    void Execute(BattleProjectile* /*projectile*/, BattleCharacter* firer, BattleCharacter* target,
                 bool isAoe) override {
        // A missing target or firer is written as "null", so calls without one can still be
        // compared.
        strikes_->push_back(
            {target ? target->GetName() : "null", isAoe, firer ? firer->GetName() : "null"});
    }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        // The copy keeps the same list pointer, so strikes of a cloned config land in the same
        // list as those of the original.
        return std::make_shared<RecordingProjectileEvent>(*this);
    }

private:
    std::vector<ProjectileStrike>* strikes_;
};

// A 9 x 5 lawn of 80 x 95 px cells from (256, 80), the projectile prefab registered, and
// characters with a 30 x 60 px body area standing on their lane's ground line.
class ProjectileFixture : public BattleFixture {
protected:
    static constexpr const char* kSplashSound = "Assets/Audio/Test/TestTone.wav";
    using CAMP = BattleCharacter::CAMP;

    ProjectileFixture() {
        // The pool makes projectiles from a scene path, so the prefabs must be registered before
        // the first Pop.
        RegisterPrefabScenes(tree.GetScenes());
        plantControl->gridNum = {9, 5};
    }

    static float Line(int lane) { return BattleManager::Get().GetLineHeight(lane); }
    // A point of the lane at the height of a body's middle.
    static engine::Vector2 InLane(float x, int lane) { return {x, Line(lane) - 30.0f}; }

    template <class T>
    T* Body(T* character, int lane) {
        // The column is worked out from the current position, so the character must be placed
        // before this call.
        character->gridPos = {static_cast<int>(Battle().GetGridX(character->GetGlobalPosition().x)),
                              lane};
        auto* area = character->template CreateChild<engine::Area2D>("BodyArea");
        // The -30 offset centres the 60 px shape above the feet: it reaches from the ground line
        // to 60 px over it.
        area->template CreateShape<engine::RectangleShape>(engine::Vector2{30.0f, 60.0f},
                                                           engine::Vector2{0.0f, -30.0f});
        return character;
    }
    TestZombie* Zombie(const std::string& name, float x, int lane) {
        auto* zombie = Body(Add<TestZombie>({x, Line(lane)}, name), lane);
        // Shoot fires for the PLANT camp, so the zombie needs the other camp to count as an enemy.
        // Plant leaves the camp as it was constructed.
        zombie->camp = CAMP::ZOMBIE;
        return zombie;
    }
    TestPlant* Plant(const std::string& name, float x, int lane) {
        return Body(Add<TestPlant>({x, Line(lane)}, name), lane);
    }

    std::shared_ptr<ProjectileSingleConfig> Config(
        const std::function<void(ProjectileSingleConfig&)>& tweak = {}) {
        auto config = std::make_shared<ProjectileSingleConfig>();
        config->name = "Pea";
        config->splashAudio = kSplashSound;
        config->event.push_back(std::make_shared<RecordingProjectileEvent>(&strikes));
        // Runs last, so a tweak can override the defaults above, including clearing or replacing
        // the recording event. An empty function is skipped.
        if (tweak)
            tweak(*config);
        return config;
    }

    BattleProjectile* Pop() {
        return ObjectManager::Get().PoolPop<BattleProjectile>(BattleProjectile::kScenePath);
    }
    // Made as the fire component makes it: popped, placed, lane set, then Init.
    BattleProjectile* Shoot(std::shared_ptr<ProjectileSingleConfig> config, engine::Vector2 pos,
                            engine::Vector2 velocity, int lane, BattleCharacter* firer = nullptr,
                            float height = -1.0f, float shadowHeight = -1.0f) {
        BattleProjectile* projectile = Pop();
        projectile->SetGlobalPosition(pos);
        projectile->rememberPos = pos;
        projectile->gridPos.y = lane;
        // Init comes after the position and lane are set, as the projectile starts from them. The
        // camp is fixed to PLANT whatever the firer is, and firer may be null.
        projectile->Init(firer, CAMP::PLANT, std::move(config), velocity, height, shadowHeight);
        return projectile;
    }

    // Judged by the tree alone: a projectile that has left it counts as returned.
    static bool Pooled(const BattleProjectile* projectile) { return !projectile->IsInsideTree(); }
    std::size_t SplashPlays() {
        std::size_t plays = 0;
        for (const auto& entry : Recording().GetLog())
            plays += entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play;
        return plays;
    }

    // One entry per Execute, in call order, shared by all configs made with Config.
    std::vector<ProjectileStrike> strikes;
};
