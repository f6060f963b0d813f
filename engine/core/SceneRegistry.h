#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Node.h"

namespace engine {

// Maps a scene path ("Scene/MainBattle/MainBattle", "Prefab/Projectile/BattleProjectile") to
// the code that builds its node tree.
class SceneRegistry {
public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    void Register(std::string path, Builder builder) {
        builders_[std::move(path)] = std::move(builder);
    }
    bool Has(std::string_view path) const { return builders_.contains(std::string(path)); }
    // A fresh instance whose root is marked as a scene root; null for an unknown path.
    std::unique_ptr<Node> Instantiate(std::string_view path) const {
        auto it = builders_.find(std::string(path));
        if (it == builders_.end()) return nullptr;
        std::unique_ptr<Node> root = it->second();
        if (root) root->SetSceneRoot(true);
        return root;
    }

private:
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace engine
