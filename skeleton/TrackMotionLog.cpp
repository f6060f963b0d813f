#include "skeleton/TrackMotionLog.h"

#include "skeleton/RootMotion.h"

namespace skeleton {

void TrackMotionLog::Begin(const TrackEntry* current) {
    stretches_.clear();
    entry_ = current;
    if (current) {
        clip_ = &current->GetAnimation();
        loop_ = current->Loop();
        time_ = current->TrackTime();
    }
}

void TrackMotionLog::Observe(const TrackEntry& entry) {
    if (entry.TrackIndex() != kTrack)
        return;
    if (&entry == entry_) {
        Add(entry.TrackTime());
        return;
    }
    // An entry queued with a delay took over, unseen, when the one before it reached that
    // delay; any other newcomer took over where the one before it was last seen.
    if (entry_ && entry.Delay() > 0.0f)
        Add(entry.Delay());
    entry_ = &entry;
    clip_ = &entry.GetAnimation();
    loop_ = entry.Loop();
    time_ = 0.0f;
    Add(entry.TrackTime());
}

void TrackMotionLog::Add(float to) {
    if (to != time_)
        stretches_.push_back({clip_, loop_, time_, to});
    time_ = to;
}

engine::Vector2 TrackMotionLog::BoneMotion(const SkeletonData& data,
                                           std::string_view boneName) const {
    const RootMotion motion(data, boneName);
    engine::Vector2 total;
    if (!motion.IsValid())
        return total;
    for (const Stretch& stretch : stretches_)
        total += motion.Delta(*stretch.clip, stretch.loop, stretch.from, stretch.to);
    return total;
}

}  // namespace skeleton
