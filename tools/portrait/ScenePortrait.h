#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/RecordingAudioBackend.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/GameServices/GameServices.h"

namespace portrait {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Draws the game's own scenes (a plant, a zombie, a packet) into pictures of their own, with
// the renderer a headless run uses and smooth edges: every picture is drawn kSamples times
// larger and each pixel averages its kSamples x kSamples samples.
class ScenePortrait {
public:
    static constexpr int kSamples = 4;

    // The services read `dataRoot`; `userDir` takes whatever they write.
    ScenePortrait(const std::string& dataRoot, const std::string& userDir);
    ~ScenePortrait();

    // The scene at `scenePath` as it stands after entering the tree, its origin at `origin`
    // of a picture of `size`, drawn `scale` times its size. Throws std::runtime_error when the
    // scene is unknown or the picture cannot be made.
    SurfacePtr Render(const std::string& scenePath, engine::Vector2i size, engine::Vector2 origin,
                      float scale);
    // The same for a node already built.
    SurfacePtr Render(std::unique_ptr<engine::Node> node, engine::Vector2i size,
                      engine::Vector2 origin, float scale);

    GameServices& Services() { return *services_; }

    static SurfacePtr NewSurface(engine::Vector2i size);
    // Saves as PNG; throws std::runtime_error naming the file when it cannot be written.
    static void SavePng(SDL_Surface& picture, const std::string& path);

private:
    static SurfacePtr Downsample(SDL_Surface& large, engine::Vector2i size);

    engine::SceneTree tree_;
    std::shared_ptr<engine::RecordingAudioBackend> backend_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<GameServices> services_;
};

}  // namespace portrait
