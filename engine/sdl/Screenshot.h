#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/SceneTree.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlDeleter.h"

namespace engine {

// Draws the canvas with SDL's software renderer into a 1050 x 600 RGBA picture in memory.
// It needs no display, so headless runs, tests and benchmarks draw exactly like a window.
class Screenshot {
public:
    // Throws std::runtime_error when the picture or its renderer cannot be made.
    Screenshot();

    // Clears to black and draws the tree's current frame.
    void Render(SceneTree& tree);
    SdlCanvas& GetCanvas() { return *canvas_; }
    // A pixel of what has been drawn so far.
    SDL_Color GetPixel(int x, int y);
    // False, with `error` naming the file, when the PNG cannot be written.
    bool SavePng(const std::string& path, std::string& error);

private:
    void Finish();

    SurfacePtr surface_;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace engine
