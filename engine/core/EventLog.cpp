#include "engine/core/EventLog.h"

namespace engine {

bool EventLog::Open(const std::string& path) {
    out_.open(path, std::ios::out | std::ios::trunc);
    return out_.is_open();
}

void EventLog::Write(std::uint64_t frame, double time, std::string_view event,
                     const nlohmann::json& fields) {
    if (!out_.is_open()) return;
    nlohmann::json line = {{"frame", frame}, {"time", time}, {"event", event}};
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    }
    out_ << line.dump() << '\n';
    out_.flush();
}

}  // namespace engine
