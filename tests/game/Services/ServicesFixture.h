#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Audio.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "game/GameServices/GameServices.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/Services/RefusingAudioBackend.h"

// One run of the game's services on a silent back end, the generated data folder and a
// fresh user folder, with two empty scenes "Scene/A" and "Scene/B" (the tree starts in A).
class ServicesFixture : public ::testing::Test {
protected:
    static constexpr const char* kDataRoot = LD_BINARY_DIR "/data";
    static constexpr double kFrame = 1.0 / 60.0;

    ServicesFixture() {
        for (const char* path : {"Scene/A", "Scene/B"})
            tree.GetScenes().Register(path, [] { return std::make_unique<engine::Node2D>(); });
        tree.SetCurrentSceneNow(tree.GetScenes().Instantiate("Scene/A"), "Scene/A");
    }

    // Same tree, audio and user folder, as the next start of the game would find them.
    void Restart() {
        services.reset();
        services = std::make_unique<GameServices>(tree, audio, kDataRoot, userDir.Path().string());
    }
    engine::RecordingAudioBackend& Recording() { return backend->Recording(); }

    engine::TempDir userDir;
    engine::SceneTree tree;
    std::shared_ptr<RefusingAudioBackend> backend = std::make_shared<RefusingAudioBackend>();
    engine::Audio audio{backend, tree.GetRandom(), kDataRoot};
    std::unique_ptr<GameServices> services =
        std::make_unique<GameServices>(tree, audio, kDataRoot, userDir.Path().string());
};
