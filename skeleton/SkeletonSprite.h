#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform2D.h"
#include "engine/core/Vector2.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Event.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"
#include "skeleton/TrackEntry.h"
#include "skeleton/TrackMotionLog.h"

namespace skeleton {

class SkeletonFollower;

// A node that draws one skeleton and plays its clips.
//
// Advance(delta) moves the animation state on, poses the skeleton, then places the followers
// registered with the sprite in the order they registered, so what rides on a bone is where
// the bone is before anyone reads it. A sprite advances itself in Process by default, which
// suits decoration such as menus; characters switch that off and call Advance at their fixed
// point of the frame, after their state chart has chosen the clips and before their
// components read the pose and the root motion.
//
// The signals are emitted from inside Advance. Their handlers may set or queue clips on this
// sprite or any other, but must not give the emitting sprite new skeleton data.
class SkeletonSprite : public engine::Node2D {
public:
    using Node2D::Node2D;

    // Makes a fresh skeleton (setup pose, empty skin) and animation state for the data; null
    // leaves the sprite without a skeleton.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Null until skeleton data is set.
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetAnimationState() { return state_.get(); }
    const AnimationState* GetAnimationState() const { return state_.get(); }

    void SetAutoAdvance(bool autoAdvance) { autoAdvance_ = autoAdvance; }
    bool IsAutoAdvance() const { return autoAdvance_; }
    // Delta is in seconds of the sprite's clock; the state's time scale applies on top. A
    // delta of 0 only poses the skeleton, e.g. after a track time was set.
    void Advance(double delta);

    // How far the named bone was moved by track 0's clips during the last Advance, in the
    // bone's parent space, loops and hand-overs included; zero for an unknown bone.
    engine::Vector2 GetBoneMotion(std::string_view boneName) const;

    static Skin NewSkin(std::string name) { return Skin(std::move(name)); }
    // A named skin of the skeleton data; null when there is none of that name.
    const Skin* FindSkin(std::string_view name) const;
    // The skeleton keeps a copy and draws only that skin's attachments.
    void SetSkin(const Skin& skin);

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

    engine::Signal<TrackEntry&> animationCompleted;
    engine::Signal<TrackEntry&, const Event&> animationEvent;

protected:
    void Process(double delta) override;

private:
    friend class SkeletonFollower;

    void AddFollower(SkeletonFollower* follower);
    void RemoveFollower(SkeletonFollower* follower);
    void UpdateFollowers();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    TrackMotionLog motion_;
    std::vector<engine::NodeRef<SkeletonFollower>> followers_;
    bool autoAdvance_ = true;
};

}  // namespace skeleton
