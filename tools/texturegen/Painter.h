#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2i.h"

namespace texturegen {

// Drawing primitives on a 32-bit RGBA software surface. Every primitive replaces the pixels it
// covers, alpha included, so pictures with clear parts come out exact.
class Painter {
public:
    explicit Painter(SDL_Surface& target) : target_(target) {}

    void Fill(const SDL_Rect& area, const engine::Color& color);
    // A border of the given width just inside area.
    void Frame(const SDL_Rect& area, int width, const engine::Color& color);
    // Raised look: light top and left edges, dark bottom and right edges.
    void Bevel(const SDL_Rect& area, int width, const engine::Color& light,
               const engine::Color& dark);
    // Cells of the given size from area's top-left corner; the first cell has the first colour.
    void Checker(const SDL_Rect& area, engine::Vector2i cell, const engine::Color& first,
                 const engine::Color& second);
    // One line of text centred on the surface, optionally with an outline of outlineWidth px;
    // the text's box replaces what was under it.
    // Throws std::runtime_error when the text cannot be rendered or does not fit.
    void CentredText(TTF_Font& font, const std::string& text, const engine::Color& fill,
                     const std::optional<engine::Color>& outline, int outlineWidth);

private:
    Uint32 Map(const engine::Color& color) const;
    void Stamp(SDL_Surface& picture, int x, int y, SDL_BlendMode mode);

    SDL_Surface& target_;
};

}  // namespace texturegen
