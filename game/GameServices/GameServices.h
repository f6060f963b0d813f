#pragma once

#include <memory>
#include <string>

#include "engine/core/Audio.h"
#include "engine/core/ResourceLoader.h"
#include "engine/core/SceneTree.h"
#include "engine/core/TextureCache.h"
#include "skeleton/SkeletonDataCache.h"

class Global;
class AudioManager;
class ObjectManager;
class GameSaveManager;
class BattleManager;
class GameSettings;

// Everything that lives for one run of the game: the services, the resource loader, the
// texture cache and the skeleton cache. The app and every test fixture make one, and only one at a
// time; each service's Get() reaches its instance through it, so nothing else needs to be global.
// The services are made after this object is registered and torn down before it goes, so
// they may use each other in their constructors and destructors.
class GameServices {
public:
    GameServices(engine::SceneTree& tree, engine::Audio& audio, std::string dataRoot,
                 std::string userDir);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Asserts that a GameServices exists.
    static GameServices& Get();

    engine::SceneTree& GetTree() { return tree_; }
    // The user folder actually used: the one given, else the desktop's default.
    const std::string& GetUserDir() const { return userDir_; }

    engine::ResourceLoader& Resources() { return resources_; }
    engine::TextureCache& Textures() { return textures_; }
    skeleton::SkeletonDataCache& Skeletons() { return skeletons_; }
    GameSettings& Settings() { return *settings_; }

    Global& GetGlobal() { return *global_; }
    AudioManager& GetAudioManager() { return *audioManager_; }
    ObjectManager& GetObjectManager() { return *objectManager_; }
    GameSaveManager& GetGameSaveManager() { return *gameSaveManager_; }
    BattleManager& GetBattleManager() { return *battleManager_; }

private:
    engine::SceneTree& tree_;
    std::string userDir_;
    engine::ResourceLoader resources_;
    engine::TextureCache textures_;
    skeleton::SkeletonDataCache skeletons_;
    std::unique_ptr<GameSettings> settings_;
    std::unique_ptr<Global> global_;
    std::unique_ptr<AudioManager> audioManager_;
    // Owned by the tree's root, so it survives scene changes.
    ObjectManager* objectManager_ = nullptr;
    std::unique_ptr<GameSaveManager> gameSaveManager_;
    std::unique_ptr<BattleManager> battleManager_;
};
