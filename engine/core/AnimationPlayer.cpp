/*
 * Moves one current clip forward and runs the callbacks it crosses. Process scales the frame time,
 * Advance stops a one-shot clip at its end, and AdvanceLoop splits a step at each wrap. Both store
 * the new position and apply values before running callbacks, because a callback may play or stop
 * a clip. Once RunCalls returns false, the old advance must not touch the player's state again.
 */
#include "engine/core/AnimationPlayer.h"

#include <algorithm>
#include <iostream>

#include "engine/core/SceneTree.h"
#include "engine/core/TimeTolerance.h"

namespace engine {

void AnimationPlayer::AddAnimation(std::string name, Animation animation) {
    // current_ points into clips_, so playback must end before the clip it points to is
    // overwritten.
    if (IsPlaying() && name == currentName_) Stop();
    clips_.insert_or_assign(std::move(name), std::move(animation));
}

bool AnimationPlayer::Play(std::string_view name) {
    auto found = clips_.find(name);
    if (found == clips_.end()) {
        std::cerr << "AnimationPlayer \"" << GetName() << "\": no animation \"" << name << "\"\n";
        return false;
    }
    current_ = &found->second;
    currentName_ = found->first;
    position_ = 0.0;
    includePosition_ = true;
    // Frame 0 is never stepped, so a clip played outside a tree starts with its first frame.
    playFrame_ = GetTree() ? GetTree()->GetFrame() : 0;
    ++playCount_;
    return true;
}

void AnimationPlayer::Stop() {
    current_ = nullptr;
    currentName_.clear();
    ++playCount_;
}

void AnimationPlayer::SetSpeedScale(double scale) { speedScale_ = std::max(scale, 0.0); }

void AnimationPlayer::Process(double delta) {
    if (!current_ || GetTree()->GetFrame() == playFrame_) return;
    Advance(delta * speedScale_);
}

void AnimationPlayer::Advance(double delta) {
    const double length = current_->GetLength();
    const double to = position_ + delta;
    // A loop of zero length would never leave AdvanceLoop's while, so such a clip plays as a
    // one-shot.
    if (current_->IsLoop() && length > kTimeTolerance) {
        AdvanceLoop(to);
        return;
    }
    const double from = position_;
    const bool ends = to + kTimeTolerance >= length;
    position_ = std::min(to, length);
    current_->ApplyValues(position_);
    const bool inclusive = std::exchange(includePosition_, false);
    if (!RunCalls(from, position_, inclusive)) return;
    if (ends) Finish();
}

void AnimationPlayer::AdvanceLoop(double to) {
    const double length = current_->GetLength();
    double from = position_;
    bool inclusive = std::exchange(includePosition_, false);
    // Each pass over the end runs the calls up to it, then the loop goes on from 0.
    std::uint64_t wraps = 0;
    while (to + kTimeTolerance >= length) {
        to -= length;
        ++wraps;
    }
    // The tolerance can count a wrap slightly before the end, which leaves `to` just below 0.
    position_ = std::max(to, 0.0);
    current_->ApplyValues(position_);
    // With length 1, going from 0.9 to 2.3 gives two wraps and position 0.3. The calls run over
    // (0.9, 1], [0, 1] and then [0, 0.3].
    for (; wraps > 0; --wraps) {
        if (!RunCalls(from, length, inclusive)) return;
        from = 0.0;
        inclusive = true;
    }
    RunCalls(from, position_, inclusive);
}

bool AnimationPlayer::RunCalls(double from, double to, bool inclusive) {
    const Animation& clip = *current_;
    const std::uint64_t playCount = playCount_;
    for (std::size_t i = clip.FirstCallAfter(from, inclusive);
         i < clip.CallCount() && clip.CallTime(i) <= to + kTimeTolerance; ++i) {
        clip.RunCall(i);
        if (playCount_ != playCount) return false;
    }
    return true;
}

void AnimationPlayer::Finish() {
    // A copy: a handler may play the next clip, which overwrites the current name.
    const std::string name = currentName_;
    // Stopping first lets a handler start the next clip without having it stopped afterwards.
    Stop();
    animationFinished.Emit(name);
}

}  // namespace engine
