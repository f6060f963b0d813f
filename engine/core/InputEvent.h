#pragma once

#include <string>
#include <utility>

#include "engine/core/Vector2.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

// One raw device event, from SDL or from a scripted input file. Mouse positions are in
// logical canvas pixels.
struct InputEvent {
    enum class Type { MouseMotion, MouseButton, Key };

    Type type = Type::MouseMotion;
    Vector2 position;
    MouseButton button = MouseButton::Left;
    // Key name as SDL names it ("W", "Left", "Escape").
    std::string key;
    bool down = false;

    static InputEvent Motion(Vector2 position) { return {Type::MouseMotion, position, {}, {}, false}; }
    static InputEvent Button(MouseButton button, bool down, Vector2 position) {
        return {Type::MouseButton, position, button, {}, down};
    }
    static InputEvent KeyEvent(std::string key, bool down) {
        return {Type::Key, {}, MouseButton::Left, std::move(key), down};
    }
};

}  // namespace engine
