#pragma once

#include <string>

#include "engine/core/TextureButton.h"

// The game's picture button. Without a picture for its state it shows a coloured panel, so a
// button is visible and usable before any art exists.
class ParseTextureButton : public engine::TextureButton {
public:
    explicit ParseTextureButton(std::string name = "ParseTextureButton");

protected:
    void DrawControl(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;
};
