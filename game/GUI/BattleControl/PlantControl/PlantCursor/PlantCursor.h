#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"
#include "game/Global/PlayerNum/PlayerNum.h"

// One player's cursor on the lawn, standing on the raised ground point of the cell it holds:
// a frame around the cell in the player's colour, with the player's number.
class PlantCursor : public engine::Node2D {
public:
    static constexpr int kPlayerMax = PlayerNum::kMax;
    static constexpr engine::Vector2 kSize{72.0f, 88.0f};
    // How far below the ground point the frame reaches.
    static constexpr float kBelowGround = 18.0f;
    // Above the characters, below the packet ghosts.
    static constexpr int kZIndex = 1;
    // Within this many px of the target in both coordinates it has arrived: the target taken
    // to the nearest whole pixel, which holds for fractional targets too.
    static constexpr float kArriveDistance = 0.5f;

    // Players count from 0; an index out of range is taken as the nearest player.
    explicit PlantCursor(int player);

    int GetPlayer() const { return player_; }
    engine::Color GetColor() const;

    // Moves a fraction `weight` (0 .. 1) of the way toward `point`.
    void Glide(engine::Vector2 point, float weight);
    bool HasArrived(engine::Vector2 point) const;

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

private:
    int player_;
};
