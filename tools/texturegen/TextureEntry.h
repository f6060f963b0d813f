#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2i.h"

namespace texturegen {

enum class TextureKind { Solid, Frame, Button, Card, Checker, Lawn, Text };

// One picture to paint. Which fields matter, and what each colour is for, depends on the kind:
//   solid   colors [fill]
//   frame   colors [fill, border]; border (px)
//   button  colors [face, light edge, dark edge, outline]; border (bevel px); the face is left
//           plain as the slot for the label the game draws on top
//   card    colors [face, border, picture slot, cost strip]; border (px)
//   checker colors [first, second]; cell (px); the top-left cell has the first colour
//   lawn    colors [surround, first green, second green]; origin (px), cell (px), grid (cells)
//   text    colors [fill] or [fill, outline]; label, fontSize (px), border (outline px)
struct TextureEntry {
    std::string path;
    TextureKind kind = TextureKind::Solid;
    engine::Vector2i size;
    std::vector<engine::Color> colors;
    std::string label;
    int fontSize = 0;
    int border = 0;
    engine::Vector2i cell;
    engine::Vector2i origin;
    engine::Vector2i grid;
};

}  // namespace texturegen
