/*
 * Draws the engine's canvas operations with an SDL renderer. BeginFrame opens each frame by
 * dropping idle text, lifting leftover clips and clearing the target. Rectangles and textures go
 * straight to SDL, while lines, circles and triangle lists become vertices for RenderGeometry,
 * which sends untextured ones to the software drawer when one is set. Text is rendered once per
 * string and size into a white texture, cached under its font size and tinted when drawn. Clips
 * form a stack in which each entry already lies within the one below.
 */
#include "engine/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "engine/sdl/SdlTexture.h"

namespace engine {

namespace {

// Splits a quad along its 0-2 diagonal, so the corners must be given in order around the outline.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Color ToSdlColor(Color color) {
    return {color.R8(), color.G8(), color.B8(), color.A8()};
}

SDL_Vertex ToSdlVertex(Vector2 position, SDL_Color color, Vector2 uv = {}) {
    return {{position.x, position.y}, color, {uv.x, uv.y}};
}

// Enough segments that an edge stays about a pixel from the true circle.
int CircleSegments(float radius) {
    // Radius 20 gives 30 segments; radius 8 and below get 12, and from about 86 up the limit of
    // 128 holds.
    return std::clamp(static_cast<int>(radius * 1.5f), 12, 128);
}

// The tint stays on the texture after the draw, so it has to be set before every copy, white
// included.
void SetTint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(texture, color.A8());
}

// Rounds outward so that partly covered pixels are included: x 10.4 with width 5.2 runs from 10 to
// 16, a width of 6. A negative size becomes zero.
SDL_Rect ToPixelRect(const Rect2& rect) {
    int left = static_cast<int>(std::floor(rect.position.x));
    int top = static_cast<int>(std::floor(rect.position.y));
    int right = static_cast<int>(std::ceil(rect.End().x));
    int bottom = static_cast<int>(std::ceil(rect.End().y));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer, SdlDeleter{}), fontPath_(std::move(fontPath)) {
    // SDL's fill calls ignore alpha unless blending is switched on for the renderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A failure here costs only the text: GetFont then returns null, so text is skipped and
    // measures as zero, while shapes still draw.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        std::cerr << "cannot start the font library: " << TTF_GetError() << '\n';
}

SdlCanvas::~SdlCanvas() {
    // Fonts and text textures go before the font library and the renderer.
    fonts_.clear();
    if (ttfReady_)
        TTF_Quit();
}

// From this call on, untextured geometry is drawn by software_ instead of SDL_RenderGeometry;
// textured geometry still goes through SDL.
void SdlCanvas::SetSoftwareTarget(SDL_Surface* target) {
    software_.emplace(renderer_.get(), target);
}

void SdlCanvas::BeginFrame(Color background) {
    // The counter moves first, so idle time is measured against the frame now starting.
    ++frame_;
    EvictIdleText();
    // A push left without its pop last frame would otherwise go on cutting this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), background.R8(), background.G8(), background.B8(),
                           background.A8());
    SDL_RenderClear(renderer_.get());
}

std::size_t SdlCanvas::GetCachedTextCount() const {
    std::size_t count = 0;
    for (const auto& [size, face] : fonts_)
        count += face.texts.size();
    return count;
}

void SdlCanvas::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    SDL_Texture* sdlTexture = ToSdl(texture);
    // A null texture asks for plain coloured triangles, but one that cannot be turned into an SDL
    // texture skips the draw rather than showing up untextured.
    if (texture && !sdlTexture)
        return;
    // The member buffer is refilled on each call, which keeps its memory between draws.
    vertices_.clear();
    for (const Vertex& v : vertices) {
        vertices_.push_back(ToSdlVertex(v.position, ToSdlColor(v.color), v.uv));
    }
    RenderGeometry(sdlTexture, vertices_, indices);
}

void SdlCanvas::DrawTextureRect(const Texture& texture, const Rect2& source, const Rect2& target,
                                Color modulate, bool flipH, bool flipV) {
    SDL_Texture* sdlTexture = ToSdl(&texture);
    if (!sdlTexture)
        return;
    SetTint(sdlTexture, modulate);
    // SDL takes the source area in whole pixels, so a fractional one grows to cover each pixel it
    // touches; the target keeps its fractions.
    const SDL_Rect src = ToPixelRect(source);
    const SDL_FRect dst{target.position.x, target.position.y, target.size.x, target.size.y};
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_.get(), sdlTexture, &src, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::DrawRect(const Rect2& rect, Color color, bool filled, float lineWidth) {
    const float x = rect.position.x, y = rect.position.y, w = rect.size.x, h = rect.size.y;
    if (w <= 0.0f || h <= 0.0f)
        return;
    SDL_SetRenderDrawColor(renderer_.get(), color.R8(), color.G8(), color.B8(), color.A8());
    const float t = std::max(lineWidth, 1.0f);
    // Bars this thick would meet in the middle, so the whole area is filled: a 10 pixel wide box
    // with 5 pixel lines is solid.
    if (filled || 2.0f * t >= std::min(w, h)) {
        const SDL_FRect area{x, y, w, h};
        SDL_RenderFillRectF(renderer_.get(), &area);
        return;
    }
    // The outline lies inside the rectangle, as four bars that never overlap (no double blend).
    const SDL_FRect bars[4] = {{x, y, w, t},
                               {x, y + h - t, w, t},
                               {x, y + t, t, h - 2 * t},
                               {x + w - t, y + t, t, h - 2 * t}};
    SDL_RenderFillRectsF(renderer_.get(), bars, 4);
}

void SdlCanvas::DrawLine(Vector2 from, Vector2 to, Color color, float width) {
    const Vector2 along = to - from;
    const float length = along.Length();
    // A line of no length has no direction to widen, and the division below would be by zero.
    if (length <= 0.0f)
        return;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 the factor
    // is 0.2 and side is (0, 2), so the quad spans y from -2 to 2.
    const Vector2 side = Vector2{-along.y, along.x} * (std::max(width, 1.0f) * 0.5f / length);
    const Vector2 corners[4] = {from + side, to + side, to - side, from - side};
    FillQuad(corners, color);
}

void SdlCanvas::DrawCircle(Vector2 center, float radius, Color color) {
    if (radius <= 0.0f)
        return;
    const int segments = CircleSegments(radius);
    const SDL_Color sdlColor = ToSdlColor(color);
    vertices_.clear();
    indices_.clear();
    // Vertex 0 is the centre, shared by all the triangles of the fan; the rim starts at index 1.
    vertices_.push_back(ToSdlVertex(center, sdlColor));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        vertices_.push_back(ToSdlVertex(center + Vector2::FromAngle(angle) * radius, sdlColor));
        // The modulo closes the circle: with 12 segments the last triangle is 0, 12, 1.
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    RenderGeometry(nullptr, vertices_, indices_);
}

void SdlCanvas::DrawText(std::string_view text, Vector2 position, int fontSize, Color color) {
    if (text.empty())
        return;
    TextTexture* entry = GetText(text, fontSize);
    if (!entry)
        return;
    // The cached texture is white, so the tint gives exactly the requested colour and one entry
    // serves every colour.
    SetTint(entry->texture.get(), color);
    const SDL_FRect dst{position.x, position.y, entry->size.x, entry->size.y};
    SDL_RenderCopyF(renderer_.get(), entry->texture.get(), nullptr, &dst);
}

Vector2 SdlCanvas::MeasureText(std::string_view text, int fontSize) {
    // Empty text has no width but keeps the font's line height, so an empty line still takes up
    // room in a layout.
    if (text.empty()) {
        FontFace* face = GetFont(fontSize);
        return {0.0f, face ? static_cast<float>(TTF_FontHeight(face->font.get())) : 0.0f};
    }
    // Measuring renders and caches the text: what is measured is usually drawn next.
    TextTexture* entry = GetText(text, fontSize);
    return entry ? entry->size : Vector2{};
}

void SdlCanvas::PushClip(const Rect2& rect) {
    SDL_Rect clip = ToPixelRect(rect);
    if (!clips_.empty()) {
        SDL_Rect inner;
        // Without overlap the clip becomes zero-sized, and clips pushed inside it stay empty as
        // well. With overlap only the shared part counts: 80 to 150 inside 0 to 100 leaves 80 to
        // 100.
        if (!SDL_IntersectRect(&clips_.back(), &clip, &inner))
            inner = {clip.x, clip.y, 0, 0};
        clip = inner;
    }
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_.get(), &clips_.back());
}

void SdlCanvas::PopClip() {
    // A pop without a matching push does nothing.
    if (clips_.empty())
        return;
    clips_.pop_back();
    // Brings back the enclosing clip; null turns clipping off once the stack is empty.
    SDL_RenderSetClipRect(renderer_.get(), clips_.empty() ? nullptr : &clips_.back());
}

SDL_Texture* SdlCanvas::ToSdl(const Texture* texture) const {
    // The cast gives null both for a null texture and for one of another class, so a caller that
    // must tell them apart checks its own pointer.
    auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
    return sdlTexture ? sdlTexture->GetFor(renderer_) : nullptr;
}

SdlCanvas::FontFace* SdlCanvas::GetFont(int fontSize) {
    if (!ttfReady_ || fontSize <= 0)
        return nullptr;
    auto it = fonts_.find(fontSize);
    if (it == fonts_.end()) {
        FontPtr font(TTF_OpenFont(fontPath_.c_str(), fontSize));
        // Reported once per canvas, whatever the size, to keep a missing font file from flooding
        // the log.
        if (!font && !fontErrorShown_) {
            std::cerr << "cannot open font '" << fontPath_ << "': " << TTF_GetError() << '\n';
            fontErrorShown_ = true;
        }
        // A size that failed stays in the map with no font, so it is not retried each frame.
        it = fonts_.emplace(fontSize, FontFace{std::move(font), {}}).first;
    }
    return it->second.font ? &it->second : nullptr;
}

// Returns the cached texture for this string and size, rendering it on a miss. Null means there is
// no font or a step failed; such failures are not cached, so the next call tries again.
SdlCanvas::TextTexture* SdlCanvas::GetText(std::string_view text, int fontSize) {
    FontFace* face = GetFont(fontSize);
    if (!face)
        return nullptr;
    if (auto it = face->texts.find(text); it != face->texts.end()) {
        // Marks the entry as used in this frame, which holds off its eviction.
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise; the buffer also
    // becomes the cache key below.
    textBuffer_.assign(text);
    SurfacePtr surface(TTF_RenderUTF8_Blended(face->font.get(), textBuffer_.c_str(),
                                              SDL_Color{255, 255, 255, 255}));
    if (!surface)
        return nullptr;
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return &face->texts.emplace(textBuffer_, TextTexture{std::move(texture), size, frame_})
                .first->second;
}

void SdlCanvas::EvictIdleText() {
    for (auto& [size, face] : fonts_) {
        std::erase_if(face.texts, [this](const auto& entry) {
            // An entry last used in frame 100 survives through frame 100 + kTextIdleFrames and is
            // erased at the start of the one after.
            return entry.second.lastUsed + kTextIdleFrames < frame_;
        });
    }
}

void SdlCanvas::FillQuad(const Vector2 (&corners)[4], Color color) {
    const SDL_Color sdlColor = ToSdlColor(color);
    const SDL_Vertex quad[4] = {
        ToSdlVertex(corners[0], sdlColor), ToSdlVertex(corners[1], sdlColor),
        ToSdlVertex(corners[2], sdlColor), ToSdlVertex(corners[3], sdlColor)};
    RenderGeometry(nullptr, quad, kQuadIndices);
}

void SdlCanvas::RenderGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    // The software drawer gets the current clip passed in, since it does not go through this
    // renderer call.
    if (!texture && software_) {
        software_->Draw(vertices, indices, clips_.empty() ? nullptr : &clips_.back());
        return;
    }
    // With a null index pointer SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(),
                       static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine
