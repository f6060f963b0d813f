#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Texture.h"
#include "engine/sdl/SdlDeleter.h"

namespace engine {

// A picture decoded once into an SDL surface. One run may draw it on several renderers (the
// window and the software renderer of a screenshot), so each renderer gets its own copy,
// uploaded the first time that renderer draws it. A renderer is known by a weak link: once it
// is destroyed (taking its textures with it) the copy is forgotten, never freed twice.
class SdlTexture : public Texture {
public:
    // `surface` must hold the pixels; `path` names the texture in messages and caches.
    SdlTexture(std::string path, SurfacePtr surface);
    ~SdlTexture() override;

    // The renderer's copy, uploaded on first use; null when the upload failed.
    SDL_Texture* GetFor(const std::shared_ptr<SDL_Renderer>& renderer) const;
    const SDL_Surface* GetSurface() const { return surface_.get(); }

private:
    struct Upload {
        std::weak_ptr<SDL_Renderer> renderer;
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* UploadTo(SDL_Renderer* renderer) const;

    SurfacePtr surface_;
    mutable std::vector<Upload> uploads_;
};

}  // namespace engine
