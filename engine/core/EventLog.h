#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// What happened during a run, one JSON object per line: {"frame", "time", "event", ...}.
// Headless checks read it back; a closed log costs nothing.
class EventLog {
public:
    // Returns false (and stays closed) when the file cannot be written.
    bool Open(const std::string& path);
    bool IsOpen() const { return out_.is_open(); }
    void Write(std::uint64_t frame, double time, std::string_view event,
               const nlohmann::json& fields);

private:
    std::ofstream out_;
};

}  // namespace engine
