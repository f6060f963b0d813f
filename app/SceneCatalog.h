#pragma once

#include <string_view>

#include "engine/core/SceneRegistry.h"

namespace app {

// Every scene the executable can open by path, registered with the tree at start-up.
class SceneCatalog {
public:
    static constexpr std::string_view kTitle = "Scene/Title/Title";
    // Opened when the command line names no scene.
    static constexpr std::string_view kDefault = kTitle;

    static void RegisterAll(engine::SceneRegistry& registry);
};

}  // namespace app
