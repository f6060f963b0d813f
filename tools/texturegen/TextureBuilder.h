#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "tools/texturegen/Painter.h"
#include "tools/texturegen/TextureEntry.h"

namespace texturegen {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Paints the picture a manifest entry describes onto a new RGBA surface.
// Text needs TTF_Init() to have been called.
class TextureBuilder {
public:
    explicit TextureBuilder(std::string fontFile) : fontFile_(std::move(fontFile)) {}

    // Throws std::runtime_error naming the entry when the picture cannot be made.
    SurfacePtr Build(const TextureEntry& entry) const;

private:
    void PaintButton(Painter& painter, const TextureEntry& entry) const;
    void PaintCard(Painter& painter, const TextureEntry& entry) const;
    void PaintLawn(Painter& painter, const TextureEntry& entry) const;
    void PaintText(Painter& painter, const TextureEntry& entry) const;

    std::string fontFile_;
};

}  // namespace texturegen
