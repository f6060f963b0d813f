#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputEvent.h"

namespace app {

// Raw device input replayed by frame, read from a JSON array of steps:
//   {"frame": N, "mouse": [x, y]}                        pointer moves (canvas pixels)
//   {"frame": N, "button": "left" | "right", "down": b}  at the last pointer position
//   {"frame": N, "key": "W", "down": b}                  SDL key names
// Frames count from 1; steps of one frame keep their order in the file, and a button acts at
// the pointer's position at that point of the replay.
class InputScript {
public:
    struct Step {
        std::uint64_t frame = 0;
        engine::InputEvent event;
    };

    // Nullopt with a one-line `error` naming the file and the step.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    static std::optional<InputScript> Parse(std::string_view json, const std::string& fileName,
                                            std::string& error);

    // Hands over, in order, every step up to and including `frame` not handed over yet.
    template <class F>
    void TakeUntil(std::uint64_t frame, F&& take) {
        for (; next_ < steps_.size() && steps_[next_].frame <= frame; ++next_) {
            take(steps_[next_].event);
        }
    }
    const std::vector<Step>& GetSteps() const { return steps_; }

private:
    void PlaceButtons();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace app
