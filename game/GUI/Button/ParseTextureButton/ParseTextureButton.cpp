/*
 * Draws the button's picture when its current state has one, and otherwise a filled panel with a
 * border, coloured by the draw mode.
 */
#include "game/GUI/Button/ParseTextureButton/ParseTextureButton.h"

#include "engine/core/Theme.h"

namespace {

engine::Color PanelColor(engine::BaseButton::DrawMode mode) {
    switch (mode) {
        case engine::BaseButton::DrawMode::Hover:
            return engine::Theme::kButtonHover;
        case engine::BaseButton::DrawMode::Pressed:
            return engine::Theme::kButtonPressed;
        case engine::BaseButton::DrawMode::Disabled:
            return engine::Theme::kButtonDisabled;
        // Normal leaves the switch instead of returning, so it shares the final return with any
        // value outside the enum.
        case engine::BaseButton::DrawMode::Normal:
            break;
    }
    return engine::Theme::kButtonNormal;
}

}  // namespace

ParseTextureButton::ParseTextureButton(std::string name)
    : engine::TextureButton(std::move(name)) {}

void ParseTextureButton::DrawControl(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    if (GetCurrentTexture()) {
        engine::TextureButton::DrawControl(canvas, toCanvas);
        return;
    }
    const engine::Color tint = GetDrawModulate();
    const engine::Rect2 box = toCanvas.XformRect(engine::Rect2({}, GetSize()));
    // The border goes over the fill, and both are multiplied by the tint so that the button's
    // modulation reaches the panel too.
    canvas.DrawRect(box, PanelColor(GetDrawMode()) * tint, true, 0.0f);
    canvas.DrawRect(box, engine::Theme::kBorder * tint, false, engine::Theme::kBorderWidth);
}
