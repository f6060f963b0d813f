#include "engine/core/EventLog.h"

#include <cmath>

namespace engine {

bool EventLog::Open(const std::string& path) {
    out_.open(path, std::ios::out | std::ios::trunc);
    return out_.is_open();
}

void EventLog::Write(std::uint64_t frame, double time, std::string_view event,
                     const nlohmann::json& fields) {
    if (!out_.is_open()) return;
    // A sum of frame deltas drifts in the last digits (8.0 s comes out as 7.99999999999998):
    // to the microsecond it is the frame's exact time, which scripts can compare.
    const double exact = std::round(time * 1e6) / 1e6;
    nlohmann::json line = {{"frame", frame}, {"time", exact}, {"event", event}};
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    }
    out_ << line.dump() << '\n';
    out_.flush();
}

}  // namespace engine
