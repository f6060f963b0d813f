#pragma once

#include <string>
#include <string_view>

#include "engine/core/PathPolicy.h"

namespace engine {

// The folder for save data and settings: the override (--user-dir) when given, else
// $XDG_DATA_HOME/lanedefence, else $HOME/.local/share/lanedefence. File names inside it go
// through the same path rules as data, so a save key cannot write outside it.
class UserDirectory {
public:
    explicit UserDirectory(std::string_view overrideDir = {});

    // The choice itself, with the environment passed in (null for an unset variable). With
    // neither variable usable the folder is "lanedefence" in the working directory.
    static std::string FindRoot(std::string_view overrideDir, const char* xdgDataHome,
                                const char* home);

    const std::string& GetRoot() const { return paths_.GetRoot(); }
    PathPolicy::Result Resolve(std::string_view name) const { return paths_.Resolve(name); }

private:
    PathPolicy paths_;
};

}  // namespace engine
