/*
 * Finds the game's own folder once, at construction, and passes scene requests on to the tree,
 * reporting on stderr those the tree refuses.
 */
#include "game/Global/Global.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "game/GameServices/GameServices.h"

Global::Global(engine::SceneTree& tree) : gamePath(ExecutableFolder()), tree_(tree) {}

Global& Global::Get() {
    return GameServices::Get().GetGlobal();
}

void Global::SceneChange(const std::string& scene) {
    if (!tree_.ChangeSceneToPath(scene))
        std::cerr << "Global: no scene registered as '" << scene << "'; the scene stays\n";
}

void Global::SceneReload() {
    if (!tree_.ReloadCurrentScene())
        std::cerr << "Global: cannot reload the scene '" << tree_.GetCurrentScenePath()
                  << "': it was not made from a registered path\n";
}

AudioStreamMP3 Global::LoadMP3(const std::string& path, bool loop) const {
    return AudioStreamMP3{path, loop};
}

std::string Global::ExecutableFolder() {
    std::error_code ec;
    // The link names the running binary, so the folder does not depend on where the game was
    // started; if it cannot be read, the working directory stands in.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path folder =
        ec ? std::filesystem::current_path(ec) : executable.parent_path();
    std::string path = folder.string();
    // The root folder "/" becomes "", so appending "/name" still gives an absolute path.
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}
