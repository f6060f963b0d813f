#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Task.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/TrackEntry.h"

// The heap of ash a burnt zombie leaves: it blinks, crumbles and, kOverDelay s after the
// crumbling ends, goes back to the object pool. Pooled: its user pops it, places it and calls
// Init().
class ZombieAsh : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Zombie/ZombieAsh/ZombieAsh";
    static constexpr const char* kSkeletonPath = "Assets/Skeleton/Zombie/ZombieAsh/ZombieAsh.json";
    static constexpr double kOverDelay = 2.0;
    static constexpr double kMinSpeed = 0.8;
    static constexpr double kMaxSpeed = 1.2;

    explicit ZombieAsh(std::string name = "ZombieAsh");

    // Plays "Blink" then "Ash" afresh, at a new random speed.
    void Init();
    void AnimeCompleted(skeleton::TrackEntry& entry);
    // Back to the pool.
    void Over();

    skeleton::SkeletonSprite* GetAshSprite() const { return ashSprite_.Get(); }

protected:
    void Ready() override;

private:
    engine::Task OverLater(unsigned use);

    engine::NodeRef<skeleton::SkeletonSprite> ashSprite_;
    // Counts the uses, so a wait left over from an earlier use never ends a later one.
    unsigned use_ = 0;
};
