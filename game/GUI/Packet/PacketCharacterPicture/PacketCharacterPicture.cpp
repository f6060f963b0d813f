/*
 * Draws the packet's texture when there is one, and otherwise a two-tone disc with initials. Both
 * the colour and the letters come from the name that SetPlaceholderName stores, so it matters only
 * while no texture is set.
 */
#include "game/GUI/Packet/PacketCharacterPicture/PacketCharacterPicture.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr std::array<engine::Color, 8> kPalette{{
    {0.35f, 0.75f, 0.3f},
    {0.9f, 0.8f, 0.2f},
    {0.85f, 0.35f, 0.25f},
    {0.3f, 0.55f, 0.9f},
    {0.65f, 0.4f, 0.8f},
    {0.95f, 0.55f, 0.2f},
    {0.3f, 0.8f, 0.75f},
    {0.6f, 0.45f, 0.3f},
}};
constexpr engine::Color kOutline{0.15f, 0.2f, 0.1f};
constexpr engine::Color kInitialsColor{0.1f, 0.1f, 0.1f};
constexpr std::size_t kInitials = 2;

}  // namespace

PacketCharacterPicture::PacketCharacterPicture(std::string name)
    : engine::TextureRect(std::move(name)) {}

void PacketCharacterPicture::SetPlaceholderName(const std::string& characterScene) {
    // "A/B/Pea" gives "Pea"; a path without a slash is kept whole, and one that ends in a slash
    // gives an empty name.
    const std::size_t slash = characterScene.find_last_of('/');
    placeholderName_ = slash == std::string::npos ? characterScene : characterScene.substr(slash + 1);
}

void PacketCharacterPicture::DrawControl(engine::Canvas& canvas,
                                         const engine::Transform2D& toCanvas) {
    if (GetTexture()) {
        engine::TextureRect::DrawControl(canvas, toCanvas);
        return;
    }
    const engine::Color modulate = GetDrawModulate();
    const engine::Vector2 size = GetSize();
    const engine::Vector2 center = toCanvas.Xform(size * 0.5f);
    // The shorter side sets the radius, scaled by the length of the x axis: a 40 by 40 control at
    // scale 2 gets a radius of 40. The inner disc then has 35.2, which leaves a rim of 4.8.
    const float radius = std::min(size.x, size.y) * 0.5f * toCanvas.x.Length();
    canvas.DrawCircle(center, radius, kOutline * modulate);
    canvas.DrawCircle(center, radius * 0.88f, PlaceholderColor() * modulate);
    const std::string initials = placeholderName_.substr(0, kInitials);
    const engine::Vector2 textSize = canvas.MeasureText(initials, kFontSize);
    canvas.DrawText(initials, center - textSize * 0.5f, kFontSize, kInitialsColor * modulate);
}

engine::Color PacketCharacterPicture::PlaceholderColor() const {
    // The same name gives the same colour throughout a run; with eight colours, two names can
    // share one.
    return kPalette[std::hash<std::string>{}(placeholderName_) % kPalette.size()];
}
