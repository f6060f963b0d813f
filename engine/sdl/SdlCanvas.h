#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/core/Canvas.h"
#include "engine/sdl/SdlDeleter.h"
#include "engine/sdl/SoftwareGeometry.h"

namespace engine {

// The canvas on an SDL renderer, with alpha blending. Text goes through SDL_ttf: one font per
// size, and each (text, size) is rendered once into a white texture that is tinted when drawn,
// so a label that stays the same costs a lookup per frame. Text not drawn or measured for
// kTextIdleFrames frames gives its texture back.
class SdlCanvas : public Canvas {
public:
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::uint64_t kTextIdleFrames = 120;

    // Takes ownership of the renderer; textures drawn here are uploaded to it on first use.
    explicit SdlCanvas(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Starts a frame: clears to `background`, drops any clip left open and idle text.
    void BeginFrame(Color background);
    SDL_Renderer* GetRenderer() const { return renderer_.get(); }
    // The renderer is SDL's software renderer on `target`: untextured triangles are then filled
    // straight into it, the same pixels without the renderer's cost per triangle.
    void SetSoftwareTarget(SDL_Surface* target);
    std::size_t GetCachedTextCount() const;

    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void DrawTextureRect(const Texture& texture, const Rect2& source, const Rect2& target,
                         Color modulate, bool flipH, bool flipV) override;
    void DrawRect(const Rect2& rect, Color color, bool filled, float lineWidth) override;
    void DrawLine(Vector2 from, Vector2 to, Color color, float width) override;
    void DrawCircle(Vector2 center, float radius, Color color) override;
    void DrawText(std::string_view text, Vector2 position, int fontSize, Color color) override;
    Vector2 MeasureText(std::string_view text, int fontSize) override;
    void PushClip(const Rect2& rect) override;
    void PopClip() override;

private:
    struct TextTexture {
        TextureHandle texture;
        Vector2 size;
        std::uint64_t lastUsed = 0;
    };
    // Lets the text map be searched with a string_view, so a cache hit allocates nothing.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct FontFace {
        FontPtr font;
        std::unordered_map<std::string, TextTexture, TextHash, std::equal_to<>> texts;
    };

    SDL_Texture* ToSdl(const Texture* texture) const;
    FontFace* GetFont(int fontSize);
    TextTexture* GetText(std::string_view text, int fontSize);
    void EvictIdleText();
    void FillQuad(const Vector2 (&corners)[4], Color color);
    void RenderGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices);

    std::shared_ptr<SDL_Renderer> renderer_;
    std::string fontPath_;
    std::unordered_map<int, FontFace> fonts_;
    std::optional<SoftwareGeometry> software_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> clips_;
    std::string textBuffer_;
    std::uint64_t frame_ = 0;
    bool ttfReady_ = false;
    bool fontErrorShown_ = false;
};

}  // namespace engine
