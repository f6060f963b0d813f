#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Audio.h"
#include "engine/core/RecordingAudioBackend.h"
#include "engine/core/SceneTree.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTextureLoader.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GameScenes/GameScenes.h"
#include "game/GameServices/GameServices.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kShooters = 45;
constexpr std::array<std::string_view, 4> kShooterKinds = {"PeaShooterSingle", "PeaShooter",
                                                           "SnowPea", "GatlingPea"};
constexpr const char* kWalkerScene = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";
// Neither side may fall, or later iterations would measure a smaller battle.
constexpr float kEndlessHp = 1e12f;
// Walkers keep this far right of the last shooters' column, out of biting reach, inside a
// band they are put back into whenever they walk out of its left edge.
constexpr float kWalkerGap = 60.0f;
constexpr float kWalkerBand = 200.0f;
constexpr float kShotSpeed = 500.0f;
constexpr int kWarmUpFrames = 60;

void MakeEndless(BattleCharacter& character) {
    character.instance->hpMax = character.instance->hp = kEndlessHp;
}

// Per-frame times of one benchmark run, kept without allocating inside the measured loop.
class FrameTimes {
public:
    explicit FrameTimes(std::size_t capacity) { times_.reserve(capacity); }

    template <class Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (times_.size() < times_.capacity())
            times_.push_back(took.count());
    }

    // Median per frame and its share of the 60 Hz frame, as counters that print.
    void Report(benchmark::State& state, const std::string& prefix) {
        if (times_.empty())
            return;
        auto middle = times_.begin() + static_cast<std::ptrdiff_t>(times_.size() / 2);
        std::nth_element(times_.begin(), middle, times_.end());
        state.counters[prefix + "median_ms"] = *middle;
        state.counters[prefix + "frame_%"] = 100.0 * *middle / kFrameBudgetMs;
    }

private:
    std::vector<double> times_;
};

// A battle of the real kinds from their scenes: PeaShooter-family shooters filling the lawn's
// left columns lane by lane, endless walkers right of them, and a fixed number of peas in
// flight, each re-fired from the lawn's left edge once it has struck or left the field.
class WholeBattle {
public:
    WholeBattle(engine::Vector2i grid, int walkers, int projectiles)
        : userDir_(std::filesystem::temp_directory_path() / "lanedefence-battle-bench") {
        services_ = std::make_unique<GameServices>(tree_, audio_, LD_DATA_DIR, userDir_.string());
        services_->Textures().SetLoader(
            [loader = engine::SdlTextureLoader{}](const std::string& fullPath) {
                return loader.Load(fullPath);
            });
        RegisterGameScenes(tree_.GetScenes());
        MakeBattle(grid);
        tree_.GetRandom().Seed(11);
        PlantShooters(grid);
        for (int i = 0; i < walkers; ++i)
            AddWalker(grid.y);
        for (int i = 0; i < projectiles; ++i) {
            lanes_.push_back(tree_.GetRandom().RandiRange(0, grid.y - 1));
            shots_.push_back(Fire(RandomX(Battle().GetBattleBeginPos().x, walkerStart_),
                                  lanes_.back()));
        }
        for (int i = 0; i < kWarmUpFrames; ++i)
            Step();
    }

    void Step() {
        tree_.Step(kFrame);
        KeepLoad();
    }
    // The frame alone, without the bookkeeping that keeps the load even.
    void StepTimed(FrameTimes& times) {
        times.Time([this] { tree_.Step(kFrame); });
        KeepLoad();
    }
    engine::SceneTree& Tree() { return tree_; }
    // Printed beside the times, to show the load held to the end.
    void ReportLoad(benchmark::State& state) const {
        state.counters["walkers"] = Battle().GetZombieNum();
    }

private:
    static BattleManager& Battle() { return BattleManager::Get(); }

    void MakeBattle(engine::Vector2i grid) {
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

    void PlantShooters(engine::Vector2i grid) {
        for (int i = 0; i < kShooters; ++i) {
            const engine::Vector2i cell{i / grid.y, i % grid.y};
            const std::string kind(kShooterKinds[static_cast<std::size_t>(i) % kShooterKinds.size()]);
            std::unique_ptr<engine::Node> node =
                tree_.GetScenes().Instantiate("Prefab/Character/Plant/Normal/" + kind + "/" + kind);
            auto* plant = dynamic_cast<BattlePlantKind*>(node.get());
            plant->SetGridPos(cell);
            characters_->AddChild(std::move(node));
            plant->SetGlobalPosition(Battle().GetCellPos(cell));
            MakeEndless(*plant);
            if (!pea_)
                pea_ = plant->fireConponent->projectileConfig->projectile.front();
        }
        const int lastColumn = (kShooters - 1) / grid.y;
        walkerStart_ = Battle().GetBattleBeginPos().x +
                       (lastColumn + 1) * Battle().GetBattleGridSize().x + kWalkerGap;
    }

    void AddWalker(int lanes) {
        std::unique_ptr<engine::Node> node = tree_.GetScenes().Instantiate(kWalkerScene);
        auto* walker = dynamic_cast<ZombieNormal*>(node.get());
        const int lane = tree_.GetRandom().RandiRange(0, lanes - 1);
        walker->gridPos = {-1, lane};
        characters_->AddChild(std::move(node));
        walker->SetGlobalPosition(
            {RandomX(walkerStart_, walkerStart_ + kWalkerBand), Battle().GetLineHeight(lane)});
        MakeEndless(*walker);
        walkers_.push_back(walker);
    }

    void KeepLoad() {
        for (ZombieNormal* walker : walkers_) {
            const engine::Vector2 pos = walker->GetGlobalPosition();
            if (pos.x < walkerStart_)
                walker->SetGlobalPosition({pos.x + kWalkerBand, pos.y});
        }
        for (std::size_t i = 0; i < shots_.size(); ++i) {
            if (shots_[i]->hitOver)
                shots_[i] = Fire(Battle().GetBattleBeginPos().x, lanes_[i]);
        }
    }

    float RandomX(float from, float to) {
        return static_cast<float>(tree_.GetRandom().RandfRange(from, to));
    }

    BattleProjectile* Fire(float x, int lane) {
        auto* shot = ObjectManager::Get().PoolPop<BattleProjectile>(BattleProjectile::kScenePath);
        const engine::Vector2 pos{x, Battle().GetLineHeight(lane) - 30.0f};
        shot->SetGlobalPosition(pos);
        shot->rememberPos = pos;
        shot->gridPos.y = lane;
        shot->Init(nullptr, BattleCharacter::CAMP::PLANT, pea_, {kShotSpeed, 0.0f}, -30.0f, 30.0f);
        return shot;
    }

    std::filesystem::path userDir_;
    engine::SceneTree tree_;
    std::shared_ptr<engine::RecordingAudioBackend> backend_ =
        std::make_shared<engine::RecordingAudioBackend>();
    engine::Audio audio_{backend_, tree_.GetRandom(), LD_DATA_DIR};
    std::unique_ptr<GameServices> services_;
    engine::Node2D* characters_ = nullptr;
    std::shared_ptr<ProjectileSingleConfig> pea_;
    float walkerStart_ = 0.0f;
    std::vector<ZombieNormal*> walkers_;
    std::vector<BattleProjectile*> shots_;
    std::vector<int> lanes_;
};

constexpr std::size_t kMaxTimedFrames = 1 << 16;
// Long enough for a median over several frames even where one frame takes most of a second.
constexpr double kMinSeconds = 3.0;

// Arguments: lawn columns, lawn rows, walkers, projectiles in flight.
void BM_BattleStep(benchmark::State& state) {
    WholeBattle battle({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                       static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    FrameTimes times(kMaxTimedFrames);
    for (auto _ : state)
        battle.StepTimed(times);
    times.Report(state, "step_");
    battle.ReportLoad(state);
}
BENCHMARK(BM_BattleStep)
    ->ArgNames({"cols", "rows", "walkers", "shots"})
    ->Args({9, 5, 100, 0})
    ->Args({9, 5, 500, 2000})
    ->Args({20, 20, 500, 2000})
    ->MinTime(kMinSeconds)
    ->Unit(benchmark::kMillisecond);

// Battle (a) stepped and drawn with the software renderer, as a headless frame of the game.
void BM_BattleDraw(benchmark::State& state) {
    WholeBattle battle({9, 5}, 100, 0);
    engine::Screenshot shot;
    FrameTimes steps(kMaxTimedFrames);
    FrameTimes draws(kMaxTimedFrames);
    for (auto _ : state) {
        battle.StepTimed(steps);
        draws.Time([&] { shot.Render(battle.Tree()); });
        benchmark::ClobberMemory();
    }
    steps.Report(state, "step_");
    draws.Report(state, "draw_");
    battle.ReportLoad(state);
}
BENCHMARK(BM_BattleDraw)->MinTime(kMinSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
