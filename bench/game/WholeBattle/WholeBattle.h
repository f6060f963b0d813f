#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/game/BattleCast/BattleCast.h"
#include "bench/game/FrameTimes/FrameTimes.h"
#include "engine/core/Audio.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/RecordingAudioBackend.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Vector2i.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "game/GameServices/GameServices.h"

class BattleManager;
class BattleProjectile;

// What a whole bench battle holds: `plants` fill the lawn's left columns lane by lane, the
// walkers stand right of them, and `shots` extra shots of the first plant's pea fly.
struct WholeBattleLoad {
    engine::Vector2i grid;
    int plants = 0;
    int walkers = 0;
    int shots = 0;
};

// A battle of the real kinds from their scenes. Both sides have endless health, walkers that
// walk out of their 200 px band's left edge are put back 200 px to the right, a character that
// is gone all the same (a one-use plant, a walker killed outright) is replaced by a new one
// of its kind, and each extra shot is re-fired from the lawn's left edge once it has struck
// or left the field: every measured frame carries the same load.
class WholeBattle {
public:
    WholeBattle(const BattleCast& cast, const WholeBattleLoad& load);

    void Step();
    // The frame alone, without the bookkeeping that keeps the load even.
    void StepTimed(FrameTimes& times);
    engine::SceneTree& Tree() { return tree_; }
    // Empty, or the scene that could not be made into a character of its side.
    const std::string& Error() const { return error_; }
    // Printed beside the times, to show the load held to the end: walkers in the battle, and
    // the characters that had to be replaced.
    void ReportLoad(benchmark::State& state) const;

private:
    // A character of the cast's kind-th scene, at its cell (a walker: at (-1, lane)).
    template <class T>
    struct Placed {
        std::size_t kind;
        engine::Vector2i place;
        engine::NodeRef<T> node;
    };

    static BattleManager& Battle();
    void MakeBattle(engine::Vector2i grid);
    void PlacePlants(const WholeBattleLoad& load);
    void PlaceWalkers(const WholeBattleLoad& load);
    BattlePlant* MakePlant(std::size_t kind, engine::Vector2i cell);
    BattleZombie* MakeWalker(std::size_t kind, int lane);
    void KeepLoad();
    void KeepWalkers();
    float RandomX(float from, float to);
    BattleProjectile* Fire(float x, int lane);

    std::filesystem::path userDir_;
    engine::SceneTree tree_;
    std::shared_ptr<engine::RecordingAudioBackend> backend_ =
        std::make_shared<engine::RecordingAudioBackend>();
    engine::Audio audio_{backend_, tree_.GetRandom(), LD_DATA_DIR};
    std::unique_ptr<GameServices> services_;
    BattleCast cast_;
    engine::Node2D* characters_ = nullptr;
    std::shared_ptr<ProjectileSingleConfig> pea_;
    float walkerStart_ = 0.0f;
    std::vector<Placed<BattlePlant>> plants_;
    std::vector<Placed<BattleZombie>> walkers_;
    int replaced_ = 0;
    std::string error_;
    std::vector<BattleProjectile*> shots_;
    std::vector<int> lanes_;
};
