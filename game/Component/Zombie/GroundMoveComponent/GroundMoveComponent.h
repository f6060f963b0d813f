#pragma once

#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "game/Component/Component/Component.h"
#include "skeleton/SkeletonFollower.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/TrackEntry.h"

// Walking by the clips: while `alive`, the owner moves by how far the ground bone (followed by
// `groundNode`) slid back since the last frame, signed by the facing of the owner's
// spriteGroup and of the owner itself. A planted foot that slides back thus carries the
// character forward at the clip's pace.
//
// The record of the bone's place is dropped whenever the skeleton completes a clip, so the
// bone's jump back at a loop's restart never moves the character. Switched on, the component
// first waits `delay` s (only until the first completed clip: it is then 0 for good), then
// spends one frame recording before it moves.
class GroundMoveComponent : public Component {
public:
    static constexpr double kStartDelay = 0.2;

    explicit GroundMoveComponent(std::string name = "GroundMoveComponent")
        : Component(std::move(name)) {}

    bool alive = true;
    // Must be set whenever the component is on.
    engine::NodeRef<skeleton::SkeletonFollower> groundNode;
    bool groundPosInit = false;
    engine::Vector2 groundPosSave;
    // s
    double delay = kStartDelay;

protected:
    void ComponentReady() override;
    void Process(double delta) override;

private:
    void ClearRecord();
    // Follows the sprite the ground node rides on, whenever that changes.
    void ListenToSkeleton();
    void AnimationCompleted(skeleton::TrackEntry& entry);
    float Facing() const;

    engine::NodeRef<skeleton::SkeletonSprite> listenedSprite_;
    engine::Connection completed_;
};
