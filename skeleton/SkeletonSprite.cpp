/*
 * Drives one skeleton's frame: Advance moves the animation state on, writes the pose into the
 * skeleton, refreshes world transforms and then places the followers. Around the state's update it
 * feeds track 0's entries to the motion log, which GetBoneMotion reads afterwards. Without
 * skeleton data, the state and skeleton are both null and these calls do nothing or give zero or
 * null.
 */
#include "skeleton/SkeletonSprite.h"

#include <algorithm>
#include <utility>

#include "skeleton/SkeletonFollower.h"

namespace skeleton {

void SkeletonSprite::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The log holds pointers to entries owned by the old state, so it is emptied before that state
    // is destroyed.
    motion_.Begin(nullptr);
    if (!data) {
        state_.reset();
        skeleton_.reset();
        return;
    }
    // The skeleton takes a copy of the pointer first, because the next line moves it away.
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(std::move(data));
    state_->onComplete = [this](TrackEntry& entry) {
        // Recorded before the signal goes out, since a handler may set another clip, and the log
        // needs to know how far this entry had come.
        motion_.Observe(entry);
        animationCompleted.Emit(entry);
    };
    state_->onEvent = [this](TrackEntry& entry, const Event& event) {
        motion_.Observe(entry);
        animationEvent.Emit(entry, event);
    };
    UpdateFollowers();
}

void SkeletonSprite::Advance(double delta) {
    if (!state_)
        return;
    // Marks where track 0 stands before the update; the callbacks and the Observe after it add the
    // stretches played from there.
    motion_.Begin(state_->GetCurrent(TrackMotionLog::kTrack));
    state_->Update(static_cast<float>(delta));
    if (const TrackEntry* entry = state_->GetCurrent(TrackMotionLog::kTrack))
        motion_.Observe(*entry);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    UpdateFollowers();
}

engine::Vector2 SkeletonSprite::GetBoneMotion(std::string_view boneName) const {
    return skeleton_ ? motion_.BoneMotion(skeleton_->Data(), boneName) : engine::Vector2{};
}

const Skin* SkeletonSprite::FindSkin(std::string_view name) const {
    return skeleton_ ? skeleton_->Data().FindSkin(name) : nullptr;
}

void SkeletonSprite::SetSkin(const Skin& skin) {
    if (skeleton_)
        skeleton_->SetSkin(skin);
}

void SkeletonSprite::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    if (skeleton_)
        skeleton_->Draw(canvas, toCanvas, GetDrawModulate());
}

void SkeletonSprite::Process(double delta) {
    if (autoAdvance_)
        Advance(delta);
}

void SkeletonSprite::AddFollower(SkeletonFollower* follower) {
    if (std::find(followers_.begin(), followers_.end(), follower) == followers_.end())
        followers_.emplace_back(follower);
}

// Only cleared here and compacted before the next update, so a follower leaving while the
// followers are being placed shifts nobody.
void SkeletonSprite::RemoveFollower(SkeletonFollower* follower) {
    auto it = std::find(followers_.begin(), followers_.end(), follower);
    if (it != followers_.end())
        it->Reset();
}

void SkeletonSprite::UpdateFollowers() {
    std::erase_if(followers_, [](const engine::NodeRef<SkeletonFollower>& follower) {
        return !follower.IsValid();
    });
    // The size is read again on each pass and elements are reached by index, so a follower added
    // during the loop can grow the vector without breaking it.
    for (std::size_t i = 0; i < followers_.size(); ++i) {
        if (SkeletonFollower* follower = followers_[i].Get())
            follower->UpdateFromBone();
    }
}

}  // namespace skeleton
