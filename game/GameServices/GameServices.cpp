/*
 * Builds the game's long-lived services in order of need and takes them down in reverse. The
 * single live object is kept in a file-local pointer that Get hands out.
 */
#include "game/GameServices/GameServices.h"

#include <cassert>
#include <utility>

#include "engine/core/UserDirectory.h"
#include "game/AudioManager/AudioManager.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Config/GameResourceTypes/GameResourceTypes.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/GameSettings/GameSettings.h"
#include "game/Global/Global.h"
#include "game/ObjectManager/ObjectManager.h"

namespace {

GameServices* instance = nullptr;

}  // namespace

// textures_ and skeletons_ are given the loader's paths, so resources_ must stay declared ahead of
// them in the class.
GameServices::GameServices(engine::SceneTree& tree, engine::Audio& audio, std::string dataRoot,
                           std::string userDir)
    : tree_(tree),
      userDir_(engine::UserDirectory(userDir).GetRoot()),
      textures_(resources_.GetPaths()),
      skeletons_(resources_.GetPaths()) {
    assert(!instance && "only one GameServices at a time");
    instance = this;
    // The data root and resource types are set first, so that a service can load resources while
    // it is being made.
    resources_.SetDataRoot(std::move(dataRoot));
    RegisterGameResources(resources_.GetTypes());
    const engine::UserDirectory userFiles(userDir_);
    // Settings come before the audio manager, which is given a reference to them.
    settings_ = std::make_unique<GameSettings>(userFiles.Resolve("settings.json").full);
    global_ = std::make_unique<Global>(tree_);
    audioManager_ = std::make_unique<AudioManager>(tree_, audio, *settings_);
    objectManager_ = tree_.GetRoot()->AddChild(std::make_unique<ObjectManager>());
    // Always ahead of the scene, so pooled nodes under it draw the same in every run.
    tree_.GetRoot()->MoveChild(objectManager_, 0);
    gameSaveManager_ =
        std::make_unique<GameSaveManager>(tree_, userFiles.Resolve("save.json").full);
    battleManager_ = std::make_unique<BattleManager>();
}

GameServices::~GameServices() {
    // The scene's nodes may still call the services as they leave the tree.
    if (engine::Node* scene = tree_.GetCurrentScene())
        tree_.GetRoot()->RemoveChild(scene);
    battleManager_.reset();
    gameSaveManager_.reset();
    // The root owns this node, so it is removed there instead of being reset like the others.
    tree_.GetRoot()->RemoveChild(objectManager_);
    objectManager_ = nullptr;
    audioManager_.reset();
    global_.reset();
    settings_.reset();
    // Also lets a later GameServices pass the assert in the constructor.
    instance = nullptr;
}

GameServices& GameServices::Get() {
    assert(instance && "no GameServices: the app or the test fixture makes one");
    return *instance;
}
