/*
 * Keeps a node placed on one bone of a skeleton sprite. Entering the tree registers it with the
 * sprite and places it at once; later placements go through UpdateFromBone, which looks the bone
 * up again when the skeleton's shared data differs from the data last resolved. Leaving the tree
 * undoes the registration.
 */
#include "skeleton/SkeletonFollower.h"

#include "engine/core/Transform2D.h"

namespace skeleton {

void SkeletonFollower::SetSprite(SkeletonSprite* sprite) {
    givenSprite_ = engine::NodeRef<SkeletonSprite>(sprite);
    // Outside the tree the sprite is just stored; EnterTree registers with it later.
    if (IsInsideTree()) {
        Unregister();
        Register();
    }
}

void SkeletonFollower::EnterTree() {
    Register();
}

void SkeletonFollower::ExitTree() {
    Unregister();
}

void SkeletonFollower::Register() {
    SkeletonSprite* sprite =
        givenSprite_ ? givenSprite_.Get() : dynamic_cast<SkeletonSprite*>(GetParent());
    if (!sprite)
        return;
    registeredWith_ = engine::NodeRef<SkeletonSprite>(sprite);
    sprite->AddFollower(this);
    RetargetBone();
}

void SkeletonFollower::Unregister() {
    if (SkeletonSprite* sprite = registeredWith_.Get())
        sprite->RemoveFollower(this);
    registeredWith_.Reset();
}

void SkeletonFollower::RetargetBone() {
    // Clearing this makes the next update call ResolveBone even when the data is unchanged.
    resolvedFor_.reset();
    UpdateFromBone();
}

void SkeletonFollower::UpdateFromBone() {
    const SkeletonSprite* sprite = registeredWith_.Get();
    if (!sprite || !following_)
        return;
    const Skeleton* skeleton = sprite->GetSkeleton();
    if (!skeleton)
        return;
    if (resolvedFor_ != skeleton->SharedData()) {
        resolvedFor_ = skeleton->SharedData();
        bone_ = ResolveBone(*resolvedFor_);
    }
    if (bone_ < 0)
        return;
    Place(*sprite, skeleton->Bones()[bone_]);
    BoneFollowed(*skeleton);
}

void SkeletonFollower::Place(const SkeletonSprite& sprite, const Bone& bone) {
    const engine::Transform2D& world = bone.WorldTransform();
    // A negative determinant means the bone is mirrored. That is kept as a y scale of -1, so a
    // bone scaled (2, -3) gives (1, -1).
    const float flip = world.Determinant() < 0.0f ? -1.0f : 1.0f;
    const engine::Transform2D onBone =
        engine::Transform2D::Make(world.origin, world.Rotation(), {1.0f, flip});
    engine::Transform2D local = onBone;
    if (GetParent() != &sprite) {
        // Global times inverse local leaves the parent's global transform, without asking the
        // parent for it.
        const engine::Transform2D parentGlobal =
            GetGlobalTransform() * GetTransform().AffineInverse();
        local = parentGlobal.AffineInverse() * sprite.GetGlobalTransform() * onBone;
    }
    SetPosition(local.origin);
    SetRotation(local.Rotation());
    SetScale(local.Scale());
}

}  // namespace skeleton
