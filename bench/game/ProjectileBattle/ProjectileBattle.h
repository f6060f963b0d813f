#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Audio.h"
#include "engine/core/Node2D.h"
#include "engine/core/Random.h"
#include "engine/core/RecordingAudioBackend.h"
#include "engine/core/SceneTree.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "game/GameServices/GameServices.h"

class BattleProjectile;

// What a bench battle holds. Shooters fill the lawn's cells lane by lane, from the left.
struct BattleLoad {
    int zombies = 0;
    int shots = 0;
    int shooters = 0;
    // px/s; 0 keeps the zombies standing.
    float zombieSpeed = 0.0f;
};

// A running battle on a 9 x 5 lawn: zombies spread over it, and piercing shots kept at a
// fixed number in flight, each re-fired from the lawn's left edge once it has left the field.
class ProjectileBattle {
public:
    explicit ProjectileBattle(const BattleLoad& load);

    void Step();

private:
    void AddZombie(engine::Random& random, float speed);
    void AddShooter(int index);
    BattleProjectile* Fire(float x, int lane);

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
