#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Animation.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

// Plays named clips. It advances in its Process, so it stops while its node is paused and
// follows the time scale; a clip played during frame N advances from frame N + 1, wherever the
// player sits in the tree. Each advance shows the value tracks at the new time, then runs the
// calls crossed since the last one in time order, each once; a call keyed at the start runs
// with the first advance, one keyed at the end of a one-shot clip with the last.
class AnimationPlayer : public Node {
public:
    using Node::Node;

    // Adds a clip, or replaces the one of that name (stopping it if it plays).
    void AddAnimation(std::string name, Animation animation);
    // Starts the clip from its beginning, also when it already plays. Returns false, and
    // changes nothing, when there is no clip of that name.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return current_ != nullptr; }
    // The clip that plays; empty when none does.
    const std::string& GetCurrentAnimation() const { return currentName_; }
    // A factor on the time the player advances; negative values count as 0.
    void SetSpeedScale(double scale);
    double GetSpeedScale() const { return speedScale_; }

    // Emitted with its name when a one-shot clip reaches its end.
    Signal<const std::string&> animationFinished;

protected:
    void Process(double delta) override;

private:
    void Advance(double delta);
    void AdvanceLoop(double to);
    // Runs the calls keyed in (from, to] (or [from, to] when `inclusive`); false when one of
    // them played or stopped a clip, which ends this advance.
    bool RunCalls(double from, double to, bool inclusive);
    void Finish();

    std::map<std::string, Animation, std::less<>> clips_;
    const Animation* current_ = nullptr;
    std::string currentName_;
    double position_ = 0.0;
    double speedScale_ = 1.0;
    std::uint64_t playFrame_ = 0;
    // Changes on every Play and Stop, so a call can tell that it cut its advance short.
    std::uint64_t playCount_ = 0;
    // The next advance also runs the calls keyed exactly at the position.
    bool includePosition_ = false;
};

}  // namespace engine
