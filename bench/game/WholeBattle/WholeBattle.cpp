/*
 * Builds a battle from real character scenes and steps it under a steady load. The constructor's
 * order matters: placing the plants computes walkerStart_, which the walkers and shots need, and
 * finds the projectile config that the shots use. Both step methods advance the tree and then call
 * KeepLoad, which replaces characters that are gone and re-fires finished shots. A scene that
 * yields the wrong type fills error_, which ends the placing of characters and the warm-up.
 */
#include "bench/game/WholeBattle/WholeBattle.h"

#include "bench/game/MeasuredFrame/MeasuredFrame.h"
#include "engine/core/Node.h"
#include "engine/sdl/SdlTextureLoader.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GameScenes/GameScenes.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"

namespace {

// Neither side may fall, or later iterations would measure a smaller battle.
constexpr float kEndlessHp = 1e12f;
// Walkers keep this far right of the last plants' column, out of biting reach, inside a band
// they are put back into whenever they walk out of its left edge.
constexpr float kWalkerGap = 60.0f;
constexpr float kWalkerBand = 200.0f;
constexpr float kShotSpeed = 500.0f;
constexpr int kWarmUpFrames = 60;

void MakeEndless(BattleCharacter& character) {
    character.instance->hpMax = character.instance->hp = kEndlessHp;
}

}  // namespace

WholeBattle::WholeBattle(const BattleCast& cast, const WholeBattleLoad& load)
    : userDir_(std::filesystem::temp_directory_path() / "lanedefence-battle-bench"), cast_(cast) {
    services_ = std::make_unique<GameServices>(tree_, audio_, LD_DATA_DIR, userDir_.string());
    // The lambda owns its loader, so the loader stays valid after this constructor returns.
    services_->Textures().SetLoader(
        [loader = engine::SdlTextureLoader{}](const std::string& fullPath) {
            return loader.Load(fullPath);
        });
    RegisterGameScenes(tree_.GetScenes());
    MakeBattle(load.grid);
    // Seeding after the setup and before the first placement starts the lanes and positions from
    // the same random state, however many numbers the setup has drawn.
    tree_.GetRandom().Seed(11);
    PlacePlants(load);
    PlaceWalkers(load);
    // Without a plant that supplies a config, pea_ stays null and no extra shots fly. lanes_ and
    // shots_ grow together, so lanes_[i] is the lane that shots_[i] returns to on each re-fire.
    for (int i = 0; i < load.shots && pea_; ++i) {
        lanes_.push_back(tree_.GetRandom().RandiRange(0, load.grid.y - 1));
        shots_.push_back(Fire(RandomX(Battle().GetBattleBeginPos().x, walkerStart_),
                              lanes_.back()));
    }
    for (int i = 0; i < kWarmUpFrames && error_.empty(); ++i)
        Step();
}

void WholeBattle::Step() {
    tree_.Step(measured_frame::kFrame);
    KeepLoad();
}

void WholeBattle::StepTimed(FrameTimes& times) {
    times.Time([this] { measured_frame::Step(tree_); });
    KeepLoad();
}

void WholeBattle::ReportLoad(benchmark::State& state) const {
    state.counters["walkers"] = Battle().GetZombieNum();
    state.counters["replaced"] = replaced_;
}

BattleManager& WholeBattle::Battle() {
    return BattleManager::Get();
}

void WholeBattle::MakeBattle(engine::Vector2i grid) {
    // The raw pointers taken here stay usable after the std::move below, because moving the
    // unique_ptr changes the owner and not the object's address.
    auto scene = std::make_unique<BattleControl>();
    BattleControl* control = scene.get();
    characters_ = control->CreateChild<engine::Node2D>("CharacterNode");
    control->characterNode = characters_;
    control->plantControl = control->CreateChild<PlantControl>();
    control->plantControl->gridNum = grid;
    control->sunControl = control->CreateChild<SunControl>();
    tree_.SetCurrentSceneNow(std::move(scene), "Scene/MainBattle/MainBattle");
    Battle().currentBattleControl = control;
}

void WholeBattle::PlacePlants(const WholeBattleLoad& load) {
    // The loops here and in PlaceWalkers take an index modulo the size of their list, so an empty
    // list would divide by zero. Setting error_ here also keeps PlaceWalkers from entering its
    // loop.
    if (cast_.plants.empty() || cast_.walkers.empty()) {
        error_ = "no plant or no walker kind to cast";
        return;
    }
    for (int i = 0; i < load.plants && error_.empty(); ++i) {
        const std::size_t kind = static_cast<std::size_t>(i) % cast_.plants.size();
        // With 5 lanes, i = 7 gives column 1, lane 2.
        const engine::Vector2i cell{i / load.grid.y, i % load.grid.y};
        BattlePlant* plant = MakePlant(kind, cell);
        plants_.push_back({kind, cell, plant});
        // A null plant casts to null, so a failed MakePlant is passed over here. Once pea_ is set,
        // later plants no longer change it.
        auto* shooter = dynamic_cast<BattlePlantKind*>(plant);
        if (!pea_ && shooter && shooter->fireConponent && shooter->fireConponent->projectileConfig)
            pea_ = shooter->fireConponent->projectileConfig->projectile.front();
    }
    // With 12 plants in 5 lanes the last column is 11 / 5 = 2, so walkers start three cell widths
    // plus 60 px from the lawn's left edge.
    const int lastColumn = (load.plants - 1) / load.grid.y;
    walkerStart_ = Battle().GetBattleBeginPos().x +
                   (lastColumn + 1) * Battle().GetBattleGridSize().x + kWalkerGap;
}

void WholeBattle::PlaceWalkers(const WholeBattleLoad& load) {
    for (int i = 0; i < load.walkers && error_.empty(); ++i) {
        const std::size_t kind = static_cast<std::size_t>(i) % cast_.walkers.size();
        const int lane = tree_.GetRandom().RandiRange(0, load.grid.y - 1);
        BattleZombie* walker = MakeWalker(kind, lane);
        walkers_.push_back({kind, {-1, lane}, walker});
    }
}

BattlePlant* WholeBattle::MakePlant(std::size_t kind, engine::Vector2i cell) {
    std::unique_ptr<engine::Node> node = tree_.GetScenes().Instantiate(cast_.plants[kind]);
    // The cast only looks at the node; ownership stays with the unique_ptr until AddChild, so a
    // node of the wrong type is destroyed on the early return.
    auto* plant = dynamic_cast<BattlePlant*>(node.get());
    if (!plant) {
        error_ = cast_.plants[kind] + " makes no plant";
        return nullptr;
    }
    plant->SetGridPos(cell);
    characters_->AddChild(std::move(node));
    plant->SetGlobalPosition(Battle().GetCellPos(cell));
    MakeEndless(*plant);
    return plant;
}

BattleZombie* WholeBattle::MakeWalker(std::size_t kind, int lane) {
    std::unique_ptr<engine::Node> node = tree_.GetScenes().Instantiate(cast_.walkers[kind]);
    auto* walker = dynamic_cast<BattleZombie*>(node.get());
    if (!walker) {
        error_ = cast_.walkers[kind] + " makes no zombie";
        return nullptr;
    }
    walker->gridPos = {-1, lane};
    characters_->AddChild(std::move(node));
    walker->SetGlobalPosition(
        {RandomX(walkerStart_, walkerStart_ + kWalkerBand), Battle().GetLineHeight(lane)});
    MakeEndless(*walker);
    return walker;
}

// Runs after the tree's step, so nodes are added and shots re-fired between frames rather than
// during one.
void WholeBattle::KeepLoad() {
    for (Placed<BattlePlant>& plant : plants_) {
        if (!plant.node) {
            // The stored kind and cell rebuild the same plant in the same place, which keeps the
            // mix of kinds unchanged.
            plant.node = MakePlant(plant.kind, plant.place);
            ++replaced_;
        }
    }
    KeepWalkers();
    for (std::size_t i = 0; i < shots_.size(); ++i) {
        if (shots_[i]->hitOver)
            shots_[i] = Fire(Battle().GetBattleBeginPos().x, lanes_[i]);
    }
}

void WholeBattle::KeepWalkers() {
    for (Placed<BattleZombie>& walker : walkers_) {
        BattleZombie* node = walker.node.Get();
        if (!node) {
            // The replacement keeps its kind and lane but gets a new random x inside the band.
            walker.node = MakeWalker(walker.kind, walker.place.y);
            ++replaced_;
            continue;
        }
        const engine::Vector2 pos = node->GetGlobalPosition();
        // Adding the band's width keeps the overshoot: a walker 3 px past the left edge lands 197
        // px inside the band. Setting a fixed x instead would gather the walkers at one spot.
        if (pos.x < walkerStart_)
            node->SetGlobalPosition({pos.x + kWalkerBand, pos.y});
    }
}

float WholeBattle::RandomX(float from, float to) {
    return static_cast<float>(tree_.GetRandom().RandfRange(from, to));
}

// Serves both the first placement and each re-fire. A pooled shot may have flown before, so its
// position, rememberPos and lane are all written anew before Init.
BattleProjectile* WholeBattle::Fire(float x, int lane) {
    auto* shot = ObjectManager::Get().PoolPop<BattleProjectile>(BattleProjectile::kScenePath);
    const engine::Vector2 pos{x, Battle().GetLineHeight(lane) - 30.0f};
    shot->SetGlobalPosition(pos);
    shot->rememberPos = pos;
    shot->gridPos.y = lane;
    shot->Init(nullptr, BattleCharacter::CAMP::PLANT, pea_, {kShotSpeed, 0.0f}, -30.0f, 30.0f);
    return shot;
}
