#pragma once

#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonSprite.h"

namespace skeleton {

// A node that rides on a bone of a skeleton sprite (its parent, or a sprite given with
// SetSprite), so what hangs below it (armour pictures, the points thrown parts start from,
// shot origins) moves with the bone. It registers with the sprite while in the tree; the
// sprite places it after every advance, in registration order, and the follower places itself
// once on entering the tree.
//
// It takes the bone's position, rotation and flip, not the bone's scale, so a squashing bone
// does not squash the pictures; the sprite's own transform (its flip included) applies in
// full. Derived classes that override EnterTree or ExitTree call these.
class SkeletonFollower : public engine::Node2D {
public:
    using Node2D::Node2D;

    // Null follows the parent, when the parent is a sprite.
    void SetSprite(SkeletonSprite* sprite);
    // The sprite followed now; null outside the tree or without one.
    SkeletonSprite* GetSprite() const { return registeredWith_.Get(); }

    // A follower that does not follow stays where it is, e.g. an armour piece flying off.
    void SetFollowing(bool following) { following_ = following; }
    bool IsFollowing() const { return following_; }

    // Places the node on its bone as the sprite's skeleton is posed now.
    void UpdateFromBone();

protected:
    void EnterTree() override;
    void ExitTree() override;

    // The index of the bone to follow in `data`, -1 when there is none; asked again whenever
    // the sprite's skeleton data changes or after RetargetBone.
    virtual int ResolveBone(const SkeletonData& data) = 0;
    // Runs after each placement.
    virtual void BoneFollowed(const Skeleton& /*skeleton*/) {}
    // Forgets the resolved bone and places the node again.
    void RetargetBone();

private:
    void Register();
    void Unregister();
    void Place(const SkeletonSprite& sprite, const Bone& bone);

    engine::NodeRef<SkeletonSprite> givenSprite_;
    engine::NodeRef<SkeletonSprite> registeredWith_;
    // Held rather than compared by address, so other data can never pass for it.
    std::shared_ptr<const SkeletonData> resolvedFor_;
    int bone_ = -1;
    bool following_ = true;
};

}  // namespace skeleton
