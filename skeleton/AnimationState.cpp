/*
 * Advances clips along independent tracks and hands their poses to a skeleton. SetAnimation and
 * AddAnimation fill a track; Update walks the tracks, and AdvanceTrack cuts the step into
 * segments, using FireEvents for the event callbacks and TakeOver to bring in the queue's front
 * entry. Apply only reads the track times that Update left, so call it after Update to show the
 * new pose. Entries are recycled through free_, by way of retired_ during an update.
 */
#include "skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// Track time at which the entry next reaches the end of its clip or of its current loop.
float NextEnd(const TrackEntry& entry) {
    const float duration = entry.Duration();
    const float time = entry.TrackTime();
    if (!entry.Loop())
        return time < duration ? duration : kNever;
    // With duration 2, track time 5 gives an end of 6, and track time 6 gives 8.
    float end = (std::floor(time / duration) + 1.0f) * duration;
    if (end <= time)
        end += duration;
    return end;
}

// A positive delay is measured on the current entry's track time. Without one a finished one-shot
// gives way at once, while a loop is never ready here: AdvanceTrack replaces it just as a loop
// ends.
bool ReadyToTakeOver(const TrackEntry& entry, const TrackEntry& next) {
    if (next.Delay() > 0.0f)
        return entry.TrackTime() >= next.Delay();
    return !entry.Loop() && entry.TrackTime() >= entry.Duration();
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::NewEntry(const Animation& animation, int track, bool loop,
                                     float delay) {
    if (free_.empty()) {
        entries_.push_back(std::make_unique<TrackEntry>());
        free_.push_back(entries_.back().get());
    }
    TrackEntry* entry = free_.back();
    free_.pop_back();
    entry->Start(animation, track, loop, delay);
    // The stamp makes Update pass over an entry started by a handler until the next update; 0
    // outside an update leaves it free to move, since updateCount_ is raised before it is
    // compared.
    entry->startedInUpdate_ = updating_ > 0 ? updateCount_ : 0;
    return entry;
}

// Outside an update the entry is free for reuse at once, so a pointer a caller kept to it may soon
// describe another clip.
void AnimationState::Retire(TrackEntry* entry) {
    (updating_ > 0 ? retired_ : free_).push_back(entry);
}

AnimationState::Track& AnimationState::TrackAt(int index) {
    // Growing the vector can move every Track, so no Track reference may be held across a call
    // that can add one.
    if (static_cast<std::size_t>(index) >= tracks_.size())
        tracks_.resize(index + 1);
    return tracks_[index];
}

TrackEntry* AnimationState::NextInQueue(int track) const {
    const std::vector<TrackEntry*>& queue = tracks_[track].queue;
    return queue.empty() ? nullptr : queue.front();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation || track < 0)
        return nullptr;
    Track& target = TrackAt(track);
    if (target.current)
        Retire(target.current);
    for (TrackEntry* queued : target.queue)
        Retire(queued);
    target.queue.clear();
    target.current = NewEntry(*animation, track, loop, 0.0f);
    return target.current;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation || track < 0)
        return nullptr;
    TrackEntry* entry = NewEntry(*animation, track, loop, delay);
    Track& target = TrackAt(track);
    if (target.current) {
        target.queue.push_back(entry);
    } else {
        target.current = entry;
    }
    return entry;
}

TrackEntry* AnimationState::GetCurrent(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size())
        return nullptr;
    return tracks_[track].current;
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size())
        return nullptr;
    return tracks_[track].current;
}

void AnimationState::Update(float delta) {
    const float scaled = delta * timeScale;
    if (!(scaled > 0.0f))
        return;
    ++updating_;
    ++updateCount_;
    const unsigned thisUpdate = updateCount_;
    // Tracks that handlers add during this update start moving in the next one.
    const std::size_t trackCount = tracks_.size();
    for (std::size_t i = 0; i < trackCount; ++i) {
        const TrackEntry* current = tracks_[i].current;
        if (current && current->startedInUpdate_ != thisUpdate) {
            AdvanceTrack(static_cast<int>(i), scaled);
        }
    }
    // Updates nest when a handler calls Update; only the outermost frees retired entries, which an
    // outer AdvanceTrack may still be using.
    if (--updating_ == 0) {
        free_.insert(free_.end(), retired_.begin(), retired_.end());
        retired_.clear();
    }
}

void AnimationState::TakeOver(int track) {
    Track& target = tracks_[track];
    TrackEntry* next = target.queue.front();
    target.queue.erase(target.queue.begin());
    Retire(target.current);
    target.current = next;
    next->trackTime_ = 0.0f;
}

// Moves the track on in segments that each end at a clip or loop end, at a queued entry's
// delay or at the end of the step, so callbacks come in time order and a long step fires
// every crossing.
void AnimationState::AdvanceTrack(int track, float delta) {
    float remaining = delta;
    while (TrackEntry* entry = tracks_[track].current) {
        TrackEntry* next = NextInQueue(track);
        if (next && ReadyToTakeOver(*entry, *next)) {
            TakeOver(track);
            continue;
        }
        if (remaining <= 0.0f)
            return;
        // A one-shot of 1 s at 0.8 s given a 0.5 s step stops at 1.0 with 0.3 s remaining, and a
        // queued entry with no delay then starts and runs to 0.3.
        const float from = entry->trackTime_;
        const float limit = from + remaining;
        const float end = NextEnd(*entry);
        const float delayAt = next && next->delay_ > 0.0f ? next->delay_ : kNever;
        const float to = std::min({limit, end, delayAt});
        // Only a track time so large that the step vanishes in rounding makes no progress.
        if (!(to > from))
            return;
        const float loopStart = entry->loop_ ? end - entry->Duration() : 0.0f;
        const bool reachedEnd = to >= end;
        remaining = limit - to;
        // Stored before the callbacks, so handlers see the segment's end time and IsUndisturbed
        // can tell whether they changed it.
        entry->trackTime_ = to;
        if (!FireEvents(track, *entry, from, to, loopStart, reachedEnd))
            return;
        if (!reachedEnd)
            continue;
        if (onComplete)
            onComplete(*entry);
        if (!IsUndisturbed(track, *entry, to))
            return;
        next = NextInQueue(track);
        if (next && next->delay_ <= 0.0f)
            TakeOver(track);
    }
}

bool AnimationState::FireEvents(int track, TrackEntry& entry, float from, float to, float loopStart,
                                bool reachedEnd) {
    const float duration = entry.Duration();
    // A one-shot holding its last pose has fired all its events already.
    if (!onEvent || (!entry.loop_ && from >= duration))
        return true;
    const float clipFrom = std::max(from - loopStart, 0.0f);
    const float clipTo = reachedEnd ? duration : to - loopStart;
    const std::span<const Event> events = entry.GetAnimation().Events();
    auto it = std::lower_bound(events.begin(), events.end(), clipFrom,
                               [](const Event& e, float time) { return e.time < time; });
    for (; it != events.end(); ++it) {
        // An event on a segment's end is left to the next segment, which starts with it, so it
        // fires once; at the clip's end it fires now, as the next loop begins at 0.
        const bool crossed = reachedEnd ? it->time <= clipTo : it->time < clipTo;
        if (!crossed)
            break;
        onEvent(entry, *it);
        if (!IsUndisturbed(track, entry, to))
            return false;
    }
    return true;
}

bool AnimationState::IsUndisturbed(int track, const TrackEntry& entry, float time) const {
    // Exact equality works here because trackTime_ was assigned from this same value; any
    // difference means a handler moved the entry.
    return tracks_[track].current == &entry && entry.trackTime_ == time;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // A skeleton built on other data is left untouched, as the bone numbers in the clips refer to
    // data_.
    if (&skeleton.Data() != data_.get())
        return;
    skeleton.SetToSetupPose();
    for (const Track& track : tracks_) {
        if (track.current)
            track.current->GetAnimation().Apply(skeleton, track.current->AnimationTime());
    }
}

}  // namespace skeleton
