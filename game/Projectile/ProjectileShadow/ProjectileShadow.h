#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node2D.h"

// The dark spot a shot casts on the ground; its size follows the node's scale.
class ProjectileShadow : public engine::Node2D {
public:
    static constexpr float kRadius = 15.0f;
    static constexpr engine::Color kColor{0.0f, 0.0f, 0.0f, 0.35f};

    explicit ProjectileShadow(std::string name = "ShadowSprite");

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;
};
