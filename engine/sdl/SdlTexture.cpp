/*
 * Hands out a copy of one decoded picture for the renderer that asks. GetFor searches uploads_ and
 * calls UploadTo on a miss, which is also when entries of destroyed renderers are dropped. The
 * surface is kept after an upload, since another renderer may still need it.
 */
#include "engine/sdl/SdlTexture.h"

#include <algorithm>
#include <iostream>

namespace engine {

namespace {

Vector2i SizeOf(const SDL_Surface* surface) {
    return surface ? Vector2i{surface->w, surface->h} : Vector2i{};
}

// Compares owners, not addresses, so the link to a destroyed renderer does not match a new one
// that happens to get the same address.
bool SameOwner(const std::weak_ptr<SDL_Renderer>& a, const std::shared_ptr<SDL_Renderer>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

// The base class is initialised first, so the size is read before the surface is moved away.
SdlTexture::SdlTexture(std::string path, SurfacePtr surface)
    : Texture(std::move(path), SizeOf(surface.get())), surface_(std::move(surface)) {}

SdlTexture::~SdlTexture() {
    for (const Upload& upload : uploads_) {
        if (upload.texture && !upload.renderer.expired())
            SDL_DestroyTexture(upload.texture);
    }
}

SDL_Texture* SdlTexture::GetFor(const std::shared_ptr<SDL_Renderer>& renderer) const {
    for (const Upload& upload : uploads_) {
        if (SameOwner(upload.renderer, renderer))
            return upload.texture;
    }
    std::erase_if(uploads_, [](const Upload& upload) { return upload.renderer.expired(); });
    // A failed upload is remembered as null so it is reported once, not every frame.
    SDL_Texture* texture = UploadTo(renderer.get());
    uploads_.push_back({renderer, texture});
    return texture;
}

SDL_Texture* SdlTexture::UploadTo(SDL_Renderer* renderer) const {
    if (!surface_)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface_.get());
    if (!texture) {
        std::cerr << "cannot upload texture '" << Path() << "': " << SDL_GetError() << '\n';
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
