#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The user's own files (save, settings): JSON read whole and written atomically. A damaged
// file is never silently lost: it is moved to "<file>.bak" (or the first free "<file>.bak.N"),
// reported in one line, and the caller goes on with its defaults.
class UserJsonFile {
public:
    // The file's contents; nullopt when there is no such file yet. A file that cannot be read or
    // is not JSON is kept aside and also gives nullopt; one holding null is handed over as such.
    static std::optional<nlohmann::json> Read(const std::string& path);
    // For a file that parsed but does not hold what the caller expects.
    static void KeepAside(const std::string& path, const std::string& reason);
    // False, after a one-line message, when it cannot be written.
    static bool Write(const std::string& path, const nlohmann::json& contents);
};
