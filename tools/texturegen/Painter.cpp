/*
 * Draws on the caller's surface in two ways: shapes are sets of filled rectangles, and text is
 * rendered to temporary surfaces that are then copied in. Fill replaces pixels, so where
 * rectangles overlap the last one wins, and Bevel depends on that order.
 */
#include "tools/texturegen/Painter.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace texturegen {

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Uses the outline width currently set on the font, so the same call yields either the plain
// glyphs or the grown ones.
SurfacePtr RenderLine(TTF_Font& font, const std::string& text, const engine::Color& color) {
    SDL_Color sdlColor{color.R8(), color.G8(), color.B8(), color.A8()};
    SurfacePtr line(TTF_RenderUTF8_Blended(&font, text.c_str(), sdlColor), &SDL_FreeSurface);
    if (!line) {
        throw std::runtime_error("cannot render the text \"" + text + "\": " + TTF_GetError());
    }
    return line;
}
}  // namespace

void Painter::Fill(const SDL_Rect& area, const engine::Color& color) {
    SDL_FillRect(&target_, &area, Map(color));
}

void Painter::Frame(const SDL_Rect& area, int width, const engine::Color& color) {
    Fill({area.x, area.y, area.w, width}, color);
    Fill({area.x, area.y + area.h - width, area.w, width}, color);
    Fill({area.x, area.y, width, area.h}, color);
    Fill({area.x + area.w - width, area.y, width, area.h}, color);
}

// The light strips stop short by width, which leaves the top-right and bottom-left corners dark.
// In a 10 x 10 area with width 2, the top strip covers x 0 to 7.
void Painter::Bevel(const SDL_Rect& area, int width, const engine::Color& light,
                    const engine::Color& dark) {
    Fill({area.x, area.y + area.h - width, area.w, width}, dark);
    Fill({area.x + area.w - width, area.y, width, area.h}, dark);
    Fill({area.x, area.y, area.w - width, width}, light);
    Fill({area.x, area.y, width, area.h - width}, light);
}

void Painter::Checker(const SDL_Rect& area, engine::Vector2i cell, const engine::Color& first,
                      const engine::Color& second) {
    // Both cell sides must be above zero, or these loops would never end.
    for (int row = 0; row * cell.y < area.h; ++row) {
        for (int column = 0; column * cell.x < area.w; ++column) {
            // Cells at the far edges are trimmed: an area 10 wide with cells of 4 gets columns of
            // 4, 4 and 2.
            SDL_Rect box{area.x + column * cell.x, area.y + row * cell.y,
                         std::min(cell.x, area.w - column * cell.x),
                         std::min(cell.y, area.h - row * cell.y)};
            Fill(box, (row + column) % 2 == 0 ? first : second);
        }
    }
}

void Painter::CentredText(TTF_Font& font, const std::string& text, const engine::Color& fill,
                          const std::optional<engine::Color>& outline, int outlineWidth) {
    // Rendered before the outline width is set, since the body needs plain glyphs. The size check
    // follows before any painting, so text that is too large leaves the surface unchanged.
    SurfacePtr body = RenderLine(font, text, fill);
    int edge = outline ? outlineWidth : 0;
    int width = body->w + 2 * edge;
    int height = body->h + 2 * edge;
    if (width > target_.w || height > target_.h) {
        throw std::runtime_error("the text \"" + text + "\" needs " + std::to_string(width) +
                                 " x " + std::to_string(height) + " px, more than the picture");
    }
    int x = (target_.w - width) / 2;
    int y = (target_.h - height) / 2;
    // The lowest layer is copied, not blended: blending onto clear pixels would darken the
    // soft glyph edges.
    SDL_BlendMode bodyMode = SDL_BLENDMODE_NONE;
    if (outline) {
        // The outline glyphs are the body glyphs grown by outlineWidth on every side.
        TTF_SetFontOutline(&font, outlineWidth);
        SurfacePtr rim = RenderLine(font, text, *outline);
        // The width stays set on the font, so without this reset later text would come out grown
        // too.
        TTF_SetFontOutline(&font, 0);
        Stamp(*rim, x, y, SDL_BLENDMODE_NONE);
        bodyMode = SDL_BLENDMODE_BLEND;
    }
    Stamp(*body, x + edge, y + edge, bodyMode);
}

Uint32 Painter::Map(const engine::Color& color) const {
    return SDL_MapRGBA(target_.format, color.R8(), color.G8(), color.B8(), color.A8());
}

void Painter::Stamp(SDL_Surface& picture, int x, int y, SDL_BlendMode mode) {
    SDL_SetSurfaceBlendMode(&picture, mode);
    // SDL writes the clipped rectangle back into its destination argument, hence a local one.
    SDL_Rect place{x, y, picture.w, picture.h};
    SDL_BlitSurface(&picture, nullptr, &target_, &place);
}

}  // namespace texturegen
