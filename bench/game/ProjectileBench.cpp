#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/Audio.h"
#include "engine/core/RecordingAudioBackend.h"
#include "engine/core/RectangleShape.h"
#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "game/GameServices/GameServices.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Projectile/ProjectileEventDamageConfig/ProjectileEventDamageConfig.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A zombie that stands still and never runs out of health.
class StandingZombie : public BattleZombie {
public:
    StandingZombie() : BattleZombie("StandingZombie") {
        config = std::make_shared<CharacterPresetConfig>();
        config->hp = 1e12f;
        camp = CAMP::ZOMBIE;
    }
};

// A running battle on a 9 x 5 lawn: zombies spread over it, and piercing shots kept at a
// fixed number in flight, each re-fired from the lawn's left edge once it has left the field.
class ProjectileBattle {
public:
    ProjectileBattle(int zombies, int projectiles)
        : userDir_(std::filesystem::temp_directory_path() / "lanedefence-bench") {
        services_ =
            std::make_unique<GameServices>(tree_, audio_, userDir_.string(), userDir_.string());
        RegisterPrefabScenes(tree_.GetScenes());
        auto scene = std::make_unique<BattleControl>();
        BattleControl* control = scene.get();
        characters_ = control->CreateChild<engine::Node2D>("CharacterNode");
        control->characterNode = characters_;
        control->plantControl = control->CreateChild<PlantControl>();
        control->plantControl->gridNum = {9, 5};
        tree_.SetCurrentSceneNow(std::move(scene), "Scene/MainBattle/MainBattle");
        BattleManager::Get().currentBattleControl = control;

        engine::Random& random = tree_.GetRandom();
        random.Seed(11);
        for (int i = 0; i < zombies; ++i)
            AddZombie(random);
        shot_ = std::make_shared<ProjectileSingleConfig>();
        shot_->name = "BenchPea";
        shot_->penetrate = true;
        shot_->event.push_back(std::make_shared<ProjectileEventDamageConfig>());
        for (int i = 0; i < projectiles; ++i) {
            const int lane = random.RandiRange(0, 4);
            lanes_.push_back(lane);
            shots_.push_back(Fire(static_cast<float>(random.RandfRange(256.0, 1190.0)), lane));
        }
    }

    void Step() {
        tree_.Step(kFrame);
        for (std::size_t i = 0; i < shots_.size(); ++i) {
            if (shots_[i]->hitOver)
                shots_[i] = Fire(256.0f, lanes_[i]);
        }
    }

private:
    void AddZombie(engine::Random& random) {
        auto* zombie = characters_->CreateChild<StandingZombie>();
        const int lane = random.RandiRange(0, 4);
        const float x = static_cast<float>(random.RandfRange(300.0, 1000.0));
        zombie->SetGlobalPosition({x, BattleManager::Get().GetLineHeight(lane)});
        zombie->gridPos = {static_cast<int>(BattleManager::Get().GetGridX(x)), lane};
        auto* body = zombie->CreateChild<engine::Area2D>("BodyArea");
        body->CreateShape<engine::RectangleShape>(engine::Vector2{30.0f, 60.0f},
                                                  engine::Vector2{0.0f, -30.0f});
    }

    BattleProjectile* Fire(float x, int lane) {
        auto* shot = ObjectManager::Get().PoolPop<BattleProjectile>(BattleProjectile::kScenePath);
        const engine::Vector2 pos{x, BattleManager::Get().GetLineHeight(lane) - 30.0f};
        shot->SetGlobalPosition(pos);
        shot->rememberPos = pos;
        shot->gridPos.y = lane;
        shot->Init(nullptr, BattleCharacter::CAMP::PLANT, shot_, {300.0f, 0.0f}, -30.0f, 30.0f);
        return shot;
    }

    std::filesystem::path userDir_;
    engine::SceneTree tree_;
    std::shared_ptr<engine::RecordingAudioBackend> backend_ =
        std::make_shared<engine::RecordingAudioBackend>();
    engine::Audio audio_{backend_, tree_.GetRandom(), userDir_.string()};
    std::unique_ptr<GameServices> services_;
    engine::Node2D* characters_ = nullptr;
    std::shared_ptr<ProjectileSingleConfig> shot_;
    std::vector<BattleProjectile*> shots_;
    std::vector<int> lanes_;
};

void BM_BattleStepWithProjectiles(benchmark::State& state) {
    ProjectileBattle battle(300, static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i)
        battle.Step();  // past the first strikes and returns to the pool
    for (auto _ : state)
        battle.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BattleStepWithProjectiles)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
