#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "skeleton/BoneTimeline.h"
#include "skeleton/Event.h"
#include "skeleton/SlotAttachmentTimeline.h"
#include "skeleton/SlotColorTimeline.h"

namespace skeleton {

class Skeleton;

// A clip: timelines of bone and slot values over `duration` seconds, and keyed events.
class Animation {
public:
    Animation(std::string name, float duration);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    // Sorted by time; events of equal time keep the order they were added in.
    std::span<const Event> Events() const { return events_; }
    std::span<const BoneTimeline> BoneTimelines() const { return boneTimelines_; }

    void AddBoneTimeline(BoneTimeline timeline);
    void AddAttachmentTimeline(SlotAttachmentTimeline timeline);
    void AddColorTimeline(SlotColorTimeline timeline);
    void AddEvent(Event event);

    // Poses the skeleton's keyed bones and slots at `time` (seconds into the clip).
    void Apply(Skeleton& skeleton, float time) const;
    // The translation keyed on `bone` at `time`, relative to its setup; zero when not keyed.
    engine::Vector2 BoneTranslation(int bone, float time) const;

private:
    std::string name_;
    float duration_;
    std::vector<BoneTimeline> boneTimelines_;
    std::vector<SlotAttachmentTimeline> attachmentTimelines_;
    std::vector<SlotColorTimeline> colorTimelines_;
    std::vector<Event> events_;
};

}  // namespace skeleton
