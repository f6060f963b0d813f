#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "skeleton/Event.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/TrackEntry.h"

namespace skeleton {

class Skeleton;

// Plays clips of one skeleton data on numbered tracks; higher tracks pose over lower ones.
// Each track has a current entry and a queue of entries waiting to take over.
//
// Callbacks run inside Update: `onEvent` when the track time crosses an event's key time,
// `onComplete` at the end of a one-shot clip (once; the clip then holds its last pose) and at
// the end of every loop, while the finishing entry is still current. Within one update the
// callbacks come in time order, so an event precedes the completion of its loop. Handlers
// may set or queue clips on any track of any state; an entry replaced that way fires nothing
// more, and an entry set during an update first moves in the next one.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    // Replaces the track's current entry and drops its queue; they fire nothing more.
    // Null, with the track untouched, when the data has no clip of that name.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues behind the track's last entry. Delay 0: takes over at the end of the previous
    // entry's loop or clip; delay > 0: when the previous entry's track time reaches it. On an
    // empty track the entry starts at once.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* GetCurrent(int track);
    const TrackEntry* GetCurrent(int track) const;

    // Advances every track by delta x timeScale; no progress (and no callback) unless that
    // is greater than 0.
    void Update(float delta);
    // Sets the skeleton to its setup pose, then poses it with each track's current entry.
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1.0f;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const Event&)> onEvent;

private:
    struct Track {
        TrackEntry* current = nullptr;
        std::vector<TrackEntry*> queue;
    };

    TrackEntry* NewEntry(const Animation& animation, int track, bool loop, float delay);
    void Retire(TrackEntry* entry);
    Track& TrackAt(int index);
    TrackEntry* NextInQueue(int track) const;
    void TakeOver(int track);
    void AdvanceTrack(int track, float delta);
    bool FireEvents(int track, TrackEntry& entry, float from, float to, float loopStart,
                    bool reachedEnd);
    bool IsUndisturbed(int track, const TrackEntry& entry, float time) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    // Entries live in stable storage and are reused; those retired during an update are kept
    // until it ends, so a handler's entry stays valid however the tracks change under it.
    std::vector<std::unique_ptr<TrackEntry>> entries_;
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> retired_;
    int updating_ = 0;
    unsigned updateCount_ = 0;
};

}  // namespace skeleton
