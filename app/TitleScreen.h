#pragma once

#include "engine/core/Node2D.h"

namespace app {

// The screen the game opens on until there is a main menu: the game's name on a lawn-green
// background and how to leave.
class TitleScreen : public engine::Node2D {
public:
    using Node2D::Node2D;

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Process(double delta) override;
};

}  // namespace app
