/*
 * Renders a scene, or a ready-built node, off screen into an RGBA surface and can save that
 * surface as a PNG. Both Render calls end in one path: the node goes under a scaled holder,
 * becomes the tree's current scene, is stepped once and drawn into an enlarged surface, which
 * Downsample shrinks to the asked size. The tree, audio and services are shared by successive
 * calls, so each call puts its own scene in and swaps it for an empty node after drawing.
 */
#include "tools/portrait/ScenePortrait.h"

#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Node2D.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTextureLoader.h"
#include "game/GameScenes/GameScenes.h"

namespace portrait {

// The order matters: the audio takes the backend and the tree's random source, and the services
// take the tree and the audio, so each must exist before the next is built.
ScenePortrait::ScenePortrait(const std::string& dataRoot, const std::string& userDir)
    : backend_(std::make_shared<engine::RecordingAudioBackend>(1.0)) {
    audio_ = std::make_unique<engine::Audio>(backend_, tree_.GetRandom(), dataRoot);
    services_ = std::make_unique<GameServices>(tree_, *audio_, dataRoot, userDir);
    services_->Textures().SetLoader([loader = engine::SdlTextureLoader{}](
                                        const std::string& fullPath) { return loader.Load(fullPath); });
    RegisterGameScenes(tree_.GetScenes());
}

ScenePortrait::~ScenePortrait() {
    // Members die in reverse order, which would leave the tree, and a scene still in it, to go
    // after the services. Swapping the scene out first lets its nodes go while the services still
    // exist.
    tree_.SetCurrentSceneNow(std::make_unique<engine::Node>("Empty"));
    services_.reset();
}

SurfacePtr ScenePortrait::Render(const std::string& scenePath, engine::Vector2i size,
                                 engine::Vector2 origin, float scale) {
    std::unique_ptr<engine::Node> node = tree_.GetScenes().Instantiate(scenePath);
    if (!node)
        throw std::runtime_error("no scene '" + scenePath + "'");
    return Render(std::move(node), size, origin, scale);
}

SurfacePtr ScenePortrait::Render(std::unique_ptr<engine::Node> node, engine::Vector2i size,
                                 engine::Vector2 origin, float scale) {
    auto holder = std::make_unique<engine::Node2D>("Portrait");
    // Position and scale both grow by kSamples to match the enlarged surface: with 4 samples,
    // origin (50, 60) at scale 1 becomes position (200, 240) at scale 4.
    holder->SetPosition(origin * static_cast<float>(kSamples));
    holder->SetScale(engine::Vector2{scale, scale} * static_cast<float>(kSamples));
    holder->AddChild(std::move(node));
    tree_.SetCurrentSceneNow(std::move(holder));
    // One frame without time: the scene is ready and its followers sit on their bones.
    tree_.Step(0.0);

    SurfacePtr large = NewSurface({size.x * kSamples, size.y * kSamples});
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(large.get());
    if (!renderer)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    {
        engine::SdlCanvas canvas(renderer);
        canvas.SetSoftwareTarget(large.get());
        canvas.BeginFrame(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        tree_.Draw(canvas);
        // SDL may queue draw commands; the flush makes them reach the surface's pixels before
        // Downsample reads them.
        SDL_RenderFlush(renderer);
    }
    tree_.SetCurrentSceneNow(std::make_unique<engine::Node>("Empty"));
    return Downsample(*large, size);
}

SurfacePtr ScenePortrait::NewSurface(engine::Vector2i size) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, and Downsample relies
    // on that when it takes byte 3 as alpha.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                       &SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

void ScenePortrait::SavePng(SDL_Surface& picture, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, so there is no folder to create.
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    if (IMG_SavePNG(&picture, path.c_str()) != 0)
        throw std::runtime_error("cannot write '" + path + "': " + IMG_GetError());
}

// Averages by coverage, so an edge half covered by a colour gets that colour at half alpha.
SurfacePtr ScenePortrait::Downsample(SDL_Surface& large, engine::Vector2i size) {
    SurfacePtr small = NewSurface(size);
    const auto* in = static_cast<const std::uint8_t*>(large.pixels);
    auto* out = static_cast<std::uint8_t*>(small->pixels);
    constexpr int kCount = kSamples * kSamples;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                // Rows are stepped by pitch, not by width times 4, because SDL may pad them.
                const std::uint8_t* row = in + (y * kSamples + sy) * large.pitch + x * kSamples * 4;
                for (int sx = 0; sx < kSamples; ++sx) {
                    const std::uint8_t* p = row + sx * 4;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                }
            }
            std::uint8_t* pixel = out + y * small->pitch + x * 4;
            // A pixel with no coverage has an alpha sum of 0; it becomes transparent black instead
            // of dividing by zero.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>(sum[3] ? sum[c] / sum[3] : 0);
            pixel[3] = static_cast<std::uint8_t>(sum[3] / kCount);
        }
    }
    return small;
}

}  // namespace portrait
