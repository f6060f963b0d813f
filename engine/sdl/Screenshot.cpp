/*
 * Renders scene frames into an in-memory surface and reads them back as single pixels or a PNG
 * file. The constructor makes the surface, puts a software renderer on it and hands that renderer
 * to an SdlCanvas. Render, GetPixel and SavePng all go through Finish, so pending draw commands
 * reach the surface before its pixels are used.
 */
#include "engine/sdl/Screenshot.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/sdl/CanvasSize.h"

namespace engine {

Screenshot::Screenshot()
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32,
                                              SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) {
        throw std::runtime_error(std::string("cannot make a screenshot picture: ") +
                                 SDL_GetError());
    }
    // The renderer draws into surface_, which must outlive it; canvas_ is declared after surface_
    // and so is destroyed first.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_.get());
    if (!renderer) {
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer);
    canvas_->SetSoftwareTarget(surface_.get());
}

void Screenshot::Render(SceneTree& tree) {
    canvas_->BeginFrame(Color(0.0f, 0.0f, 0.0f));
    tree.Draw(*canvas_);
    Finish();
}

SDL_Color Screenshot::GetPixel(int x, int y) {
    // Flushed here too, because drawing through GetCanvas may have happened since the last Render.
    Finish();
    SDL_Color color{0, 0, 0, 0};
    // Outside the picture the answer is transparent black, not an error.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return color;
    // Rows are pitch bytes apart and pixels 4 bytes: at a pitch of 4200, pixel (2, 1) starts at
    // byte 4208.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
    // The surface's own format splits the value, so the channels come out right on either byte
    // order.
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool Screenshot::SavePng(const std::string& path, std::string& error) {
    Finish();
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        error = "cannot write screenshot '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

void Screenshot::Finish() {
    // The renderer batches commands; flushing puts them into the picture.
    SDL_RenderFlush(canvas_->GetRenderer());
}

}  // namespace engine
