/*
 * Stores a clip's timelines and events and poses a skeleton from them. Apply runs bones, then
 * attachments, then colours, each kind in the order added; it fires no events, which are only kept
 * sorted for callers to read.
 */
#include "skeleton/Animation.h"

#include <algorithm>
#include <utility>

namespace skeleton {

Animation::Animation(std::string name, float duration)
    : name_(std::move(name)), duration_(duration) {}

void Animation::AddBoneTimeline(BoneTimeline timeline) {
    boneTimelines_.push_back(std::move(timeline));
}

void Animation::AddAttachmentTimeline(SlotAttachmentTimeline timeline) {
    attachmentTimelines_.push_back(std::move(timeline));
}

void Animation::AddColorTimeline(SlotColorTimeline timeline) {
    colorTimelines_.push_back(std::move(timeline));
}

void Animation::AddEvent(Event event) {
    // Searching for the first later event puts a new 0.5 after an existing 0.5 in 0.2, 0.5, 0.8.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const Event& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    for (const BoneTimeline& timeline : boneTimelines_)
        timeline.Apply(skeleton, time);
    for (const SlotAttachmentTimeline& timeline : attachmentTimelines_) {
        timeline.Apply(skeleton, time);
    }
    for (const SlotColorTimeline& timeline : colorTimelines_)
        timeline.Apply(skeleton, time);
}

engine::Vector2 Animation::BoneTranslation(int bone, float time) const {
    for (const BoneTimeline& timeline : boneTimelines_) {
        // The first match answers alone, though Apply runs every translate timeline of the bone.
        if (timeline.Bone() == bone &&
            timeline.GetProperty() == BoneTimeline::Property::Translate) {
            return timeline.ValueAt(time);
        }
    }
    return {};
}

}  // namespace skeleton
