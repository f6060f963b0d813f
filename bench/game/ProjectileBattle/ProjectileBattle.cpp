/*
 * Builds a battle of zombies, flying shots and shooters inside its own scene tree, then advances
 * it frame by frame with a steady load. The constructor sets up the services, the prefab scenes
 * and the battle control before it adds anyone, since the helpers place everything through
 * BattleManager and take shots from ObjectManager. Step then replaces each spent shot, so the
 * number in flight stays as asked.
 */
#include "bench/game/ProjectileBattle/ProjectileBattle.h"

#include "bench/game/BenchShooter/BenchShooter.h"
#include "bench/game/BenchZombie/BenchZombie.h"
#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Projectile/ProjectileEventDamageConfig/ProjectileEventDamageConfig.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr engine::Vector2i kLawn{9, 5};

}  // namespace

ProjectileBattle::ProjectileBattle(const BattleLoad& load)
    : userDir_(std::filesystem::temp_directory_path() / "lanedefence-bench") {
    services_ = std::make_unique<GameServices>(tree_, audio_, userDir_.string(), userDir_.string());
    RegisterPrefabScenes(tree_.GetScenes());
    auto scene = std::make_unique<BattleControl>();
    // The tree takes over the scene below, so this plain pointer is kept for registering the
    // control with BattleManager.
    BattleControl* control = scene.get();
    characters_ = control->CreateChild<engine::Node2D>("CharacterNode");
    control->characterNode = characters_;
    control->plantControl = control->CreateChild<PlantControl>();
    control->plantControl->gridNum = kLawn;
    tree_.SetCurrentSceneNow(std::move(scene), "Scene/MainBattle/MainBattle");
    BattleManager::Get().currentBattleControl = control;

    engine::Random& random = tree_.GetRandom();
    // Zombies and shots draw from this one sequence: runs with equal loads start alike, but
    // another zombie count also changes where the shots start.
    random.Seed(11);
    for (int i = 0; i < load.zombies; ++i)
        AddZombie(random, load.zombieSpeed);
    shot_ = std::make_shared<ProjectileSingleConfig>();
    shot_->name = "BenchPea";
    shot_->penetrate = true;
    shot_->event.push_back(std::make_shared<ProjectileEventDamageConfig>());
    for (int i = 0; i < load.shots; ++i) {
        const int lane = random.RandiRange(0, kLawn.y - 1);
        // Runs parallel to `shots_`: the same index gives the lane in which Step fires the
        // replacement.
        lanes_.push_back(lane);
        shots_.push_back(Fire(static_cast<float>(random.RandfRange(256.0, 1190.0)), lane));
    }
    for (int i = 0; i < load.shooters; ++i)
        AddShooter(i);
}

void ProjectileBattle::Step() {
    tree_.Step(kFrame);
    // Checked after the tree's step, so a shot spent in this frame is replaced before the next
    // one. The new shot starts at the left end of the same lane and takes over the slot, so the
    // old pointer is not read again.
    for (std::size_t i = 0; i < shots_.size(); ++i) {
        if (shots_[i]->hitOver)
            shots_[i] = Fire(256.0f, lanes_[i]);
    }
}

void ProjectileBattle::AddZombie(engine::Random& random, float speed) {
    auto* zombie = characters_->CreateChild<BenchZombie>(speed);
    const int lane = random.RandiRange(0, kLawn.y - 1);
    const float x = static_cast<float>(random.RandfRange(BenchZombie::kLeftEnd, BenchZombie::kRightEnd));
    zombie->SetGlobalPosition({x, BattleManager::Get().GetLineHeight(lane)});
    zombie->gridPos = {static_cast<int>(BattleManager::Get().GetGridX(x)), lane};
    auto* body = zombie->CreateChild<engine::Area2D>("BodyArea");
    body->CreateShape<engine::RectangleShape>(engine::Vector2{30.0f, 60.0f},
                                              engine::Vector2{0.0f, -30.0f});
}

// Fills the lawn row by row: index 13 lands on column 4, row 1. From index 45 on, the cells repeat
// from the first.
void ProjectileBattle::AddShooter(int index) {
    auto* shooter = characters_->CreateChild<BenchShooter>();
    shooter->PlaceOn({index % kLawn.x, (index / kLawn.x) % kLawn.y});
}

BattleProjectile* ProjectileBattle::Fire(float x, int lane) {
    auto* shot = ObjectManager::Get().PoolPop<BattleProjectile>(BattleProjectile::kScenePath);
    // 30 px above the lane's line is the middle of the 60 px tall bodies made in AddZombie, so the
    // shot flies at their centre.
    const engine::Vector2 pos{x, BattleManager::Get().GetLineHeight(lane) - 30.0f};
    shot->SetGlobalPosition(pos);
    shot->rememberPos = pos;
    shot->gridPos.y = lane;
    shot->Init(nullptr, BattleCharacter::CAMP::PLANT, shot_, {300.0f, 0.0f}, -30.0f, 30.0f);
    return shot;
}
