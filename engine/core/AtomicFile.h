#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes for data and user files. A write goes to "<path>.tmp", is
// flushed to disk, then renamed over the target, so a crash leaves either the old file or the
// new one, never half of each. Errors come back as "<path>: <what failed> (<reason>)".
class AtomicFile {
public:
    static bool Read(const std::string& path, std::string& contents, std::string& error);
    // Creates missing parent folders.
    static bool Write(const std::string& path, std::string_view contents, std::string& error);
    // Moves a damaged file to `keptAs`, "<path>.bak" or, when that is taken, the first free
    // "<path>.bak.N", so the caller can write defaults without losing what was there and an
    // earlier backup is never replaced.
    static bool KeepAside(const std::string& path, std::string& keptAs, std::string& error);
};

}  // namespace engine
