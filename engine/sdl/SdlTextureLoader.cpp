#include "engine/sdl/SdlTextureLoader.h"

#include <iostream>

#include <SDL_image.h>

#include "engine/sdl/SdlTexture.h"

namespace engine {

std::shared_ptr<Texture> SdlTextureLoader::Load(const std::string& fullPath) const {
    SurfacePtr decoded(IMG_Load(fullPath.c_str()));
    if (!decoded) {
        std::cerr << "cannot load image '" << fullPath << "': " << IMG_GetError() << '\n';
        return nullptr;
    }
    // One pixel layout for every texture keeps alpha handling the same on every renderer.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        std::cerr << "cannot convert image '" << fullPath << "': " << SDL_GetError() << '\n';
        return nullptr;
    }
    return std::make_shared<SdlTexture>(fullPath, std::move(rgba));
}

}  // namespace engine
