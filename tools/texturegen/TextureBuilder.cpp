/*
 * Makes one picture per call: Build clears a new surface, then the entry's kind selects the
 * painting steps, which run from the back layer to the front. The fixed indexes into colors rely
 * on the entry holding as many colours as its kind needs, which TextureManifest checks while
 * reading. Errors raised during painting are thrown again with the entry's path in front.
 */
#include "tools/texturegen/TextureBuilder.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace texturegen {

namespace {
SDL_Rect Whole(const TextureEntry& entry) {
    return {0, 0, entry.size.x, entry.size.y};
}

SDL_Rect Inset(const SDL_Rect& area, int by) {
    return {area.x + by, area.y + by, area.w - 2 * by, area.h - 2 * by};
}
}  // namespace

SurfacePtr TextureBuilder::Build(const TextureEntry& entry) const {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, entry.size.x, entry.size.y, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(entry.path + ": cannot create the surface: " + SDL_GetError());
    }
    Painter painter(*surface);
    // Whatever the kind does not paint, such as the area around text, stays fully transparent.
    painter.Fill(Whole(entry), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    try {
        switch (entry.kind) {
            case TextureKind::Solid:
                painter.Fill(Whole(entry), entry.colors[0]);
                break;
            case TextureKind::Frame:
                painter.Fill(Whole(entry), entry.colors[0]);
                painter.Frame(Whole(entry), entry.border, entry.colors[1]);
                break;
            case TextureKind::Button:
                PaintButton(painter, entry);
                break;
            case TextureKind::Card:
                PaintCard(painter, entry);
                break;
            case TextureKind::Checker:
                painter.Checker(Whole(entry), entry.cell, entry.colors[0], entry.colors[1]);
                break;
            case TextureKind::Lawn:
                PaintLawn(painter, entry);
                break;
            case TextureKind::Text:
                PaintText(painter, entry);
                break;
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(entry.path + ": " + error.what());
    }
    return surface;
}

// The outline takes the outermost pixel and the bevel starts inside it, so the edges use border +
// 1 pixels per side.
void TextureBuilder::PaintButton(Painter& painter, const TextureEntry& entry) const {
    painter.Fill(Whole(entry), entry.colors[0]);
    painter.Frame(Whole(entry), 1, entry.colors[3]);
    painter.Bevel(Inset(Whole(entry), 1), entry.border, entry.colors[1], entry.colors[2]);
}

// A seed packet: a bordered face with a picture slot above a strip for the price.
void TextureBuilder::PaintCard(Painter& painter, const TextureEntry& entry) const {
    SDL_Rect whole = Whole(entry);
    painter.Fill(whole, entry.colors[0]);
    painter.Frame(whole, entry.border, entry.colors[1]);
    // The extra 2 leaves a line of face colour inside the border. A 64 x 80 card with border 3 has
    // a 54 x 70 inner area: a strip of 17, a gap of 2 and a slot of 51.
    SDL_Rect inner = Inset(whole, entry.border + 2);
    int stripHeight = inner.h / 4;
    painter.Fill({inner.x, inner.y, inner.w, inner.h - stripHeight - 2}, entry.colors[2]);
    painter.Fill({inner.x, inner.y + inner.h - stripHeight, inner.w, stripHeight}, entry.colors[3]);
}

void TextureBuilder::PaintLawn(Painter& painter, const TextureEntry& entry) const {
    painter.Fill(Whole(entry), entry.colors[0]);
    // The area is a whole number of cells, so Checker trims none; the surround colour stays
    // visible outside it.
    SDL_Rect lawn{entry.origin.x, entry.origin.y, entry.cell.x * entry.grid.x,
                  entry.cell.y * entry.grid.y};
    painter.Checker(lawn, entry.cell, entry.colors[1], entry.colors[2]);
}

void TextureBuilder::PaintText(Painter& painter, const TextureEntry& entry) const {
    // The size belongs to the entry, so the font is opened for each text and closed on return or
    // on an exception.
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        TTF_OpenFont(fontFile_.c_str(), entry.fontSize), &TTF_CloseFont);
    if (!font) {
        throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
    }
    std::optional<engine::Color> outline;
    // A second colour is what turns the outline on; without it CentredText ignores border.
    if (entry.colors.size() > 1)
        outline = entry.colors[1];
    painter.CentredText(*font, entry.label, entry.colors[0], outline, entry.border);
}

}  // namespace texturegen
