/*
 * Picks the root folder for user files once, at construction, from the override and two
 * environment variables.
 */
#include "engine/core/UserDirectory.h"

#include <cstdlib>

namespace engine {

namespace {

constexpr std::string_view kFolderName = "lanedefence";

// Only absolute values count; a relative one is ignored, as the desktop conventions say.
bool IsUsable(const char* value) {
    // Null is tested before the first character is read; an empty string fails on its terminator.
    return value && value[0] == '/';
}

}  // namespace

UserDirectory::UserDirectory(std::string_view overrideDir)
    : paths_(FindRoot(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {}

std::string UserDirectory::FindRoot(std::string_view overrideDir, const char* xdgDataHome,
                                    const char* home) {
    // The override is taken as it stands, relative or not, and gets no folder name appended.
    if (!overrideDir.empty())
        return std::string(overrideDir);
    if (IsUsable(xdgDataHome))
        return std::string(xdgDataHome) + "/" + std::string(kFolderName);
    if (IsUsable(home))
        return std::string(home) + "/.local/share/" + std::string(kFolderName);
    return std::string(kFolderName);
}

}  // namespace engine
