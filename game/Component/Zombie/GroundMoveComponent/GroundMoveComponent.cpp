/*
 * Moves the owner against the motion of an animated ground node, so the steps of the clip carry it
 * forward. Process compares the node's position with the one saved last frame; AnimationCompleted
 * clears that record, so the jump back to a clip's start is not taken for movement.
 */
#include "game/Component/Zombie/GroundMoveComponent/GroundMoveComponent.h"

#include "engine/core/TimeTolerance.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void GroundMoveComponent::ComponentReady() {
    // Before the first frame: a clip may complete in the skeleton's first advance.
    ListenToSkeleton();
}

void GroundMoveComponent::Process(double delta) {
    // Checked every frame, also while not alive, because the follower's sprite may change.
    ListenToSkeleton();
    if (!alive) {
        ClearRecord();
        return;
    }
    if (delay > 0.0)
        delay -= delta;
    const skeleton::SkeletonFollower* ground = groundNode.Get();
    engine::Node2D* owner = GetOwner();
    if (delay > engine::kTimeTolerance || !ground || !owner)
        return;
    const engine::Vector2 current = ground->GetPosition();
    // Ground going from x 10 to 7 moves the owner by +3 at Facing 1 and by -3 at Facing -1.
    // Without a record the frame only saves a position.
    if (groundPosInit)
        owner->SetGlobalPosition(owner->GetGlobalPosition() + (groundPosSave - current) * Facing());
    groundPosSave = current;
    groundPosInit = true;
}

void GroundMoveComponent::ClearRecord() {
    groundPosSave = {};
    groundPosInit = false;
}

void GroundMoveComponent::ListenToSkeleton() {
    skeleton::SkeletonSprite* sprite = groundNode ? groundNode->GetSprite() : nullptr;
    if (sprite == listenedSprite_.Get())
        return;
    // The old connection goes first, or the former sprite's clips would still clear the record.
    completed_.Disconnect();
    listenedSprite_ = sprite;
    if (sprite)
        completed_ = sprite->animationCompleted.Connect(this, &GroundMoveComponent::AnimationCompleted);
}

void GroundMoveComponent::AnimationCompleted(skeleton::TrackEntry& /*entry*/) {
    ClearRecord();
    // A finished clip also ends any delay still running.
    delay = 0.0;
}

float GroundMoveComponent::Facing() const {
    const engine::Node2D* owner = GetOwner();
    const BattleCharacter* character = GetOwnerCharacter();
    const float groupFacing = character ? character->spriteGroup->GetScale().x : 1.0f;
    // Two flips cancel: group scale -1 and owner scale -1 give 1. Scale size counts too, so an
    // owner at 2 covers twice the distance.
    return groupFacing * owner->GetScale().x;
}
