/*
 * Draws and moves the frame that marks the cell a player holds. Glide and HasArrived both work on
 * the node's global position, which is the ground point the frame hangs on. Draw builds the
 * brackets and badge afresh from constants around that point, in the player's colour. A new cursor
 * starts hidden, and nothing here shows it.
 */
#include "game/GUI/BattleControl/PlantControl/PlantCursor/PlantCursor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr std::array<engine::Color, PlantCursor::kPlayerMax> kPlayerColors = {{
    {0.95f, 0.25f, 0.2f},
    {0.2f, 0.45f, 0.95f},
    {0.95f, 0.8f, 0.15f},
}};
constexpr float kLineWidth = 3.0f;
constexpr float kCornerLength = 18.0f;
constexpr float kBadgeRadius = 10.0f;
constexpr int kBadgeFontSize = 14;
constexpr engine::Color kBadgeTextColor{0.1f, 0.1f, 0.1f};

}  // namespace

// The node's name takes the number as given, while player_ is clamped so that it stays a valid
// index into kPlayerColors.
PlantCursor::PlantCursor(int player)
    : engine::Node2D("mowerNode" + std::to_string(player)),
      player_(std::clamp(player, 0, kPlayerMax - 1)) {
    SetZIndex(kZIndex);
    Hide();
}

engine::Color PlantCursor::GetColor() const {
    return kPlayerColors[player_];
}

// With a weight of 0.25, a gap of 80 px shrinks by 20, then by 15. A weight below 1 nears the
// point without landing on it, which is why HasArrived allows a tolerance.
void PlantCursor::Glide(engine::Vector2 point, float weight) {
    const engine::Vector2 from = GetGlobalPosition();
    SetGlobalPosition(from + (point - from) * weight);
}

bool PlantCursor::HasArrived(engine::Vector2 point) const {
    const engine::Vector2 at = GetGlobalPosition();
    return std::abs(at.x - point.x) <= kArriveDistance &&
           std::abs(at.y - point.y) <= kArriveDistance;
}

void PlantCursor::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    // Corner brackets, so the plant inside stays in view, and a numbered badge at the top.
    const engine::Color color = GetColor() * GetDrawModulate();
    const float scale = toCanvas.x.Length();
    // The local origin is the ground point, so the frame runs from -36 to 36 in x and from -70 to
    // 18 in y.
    const float left = -kSize.x / 2.0f;
    const float right = kSize.x / 2.0f;
    const float bottom = kBelowGround;
    const float top = bottom - kSize.y;
    for (const float x : {left, right}) {
        const float inward = x < 0.0f ? kCornerLength : -kCornerLength;
        for (const float y : {top, bottom}) {
            const float down = y == top ? kCornerLength : -kCornerLength;
            canvas.DrawLine(toCanvas.Xform({x, y}), toCanvas.Xform({x + inward, y}), color,
                            kLineWidth * scale);
            canvas.DrawLine(toCanvas.Xform({x, y}), toCanvas.Xform({x, y + down}), color,
                            kLineWidth * scale);
        }
    }
    const engine::Vector2 badge = toCanvas.Xform({0.0f, top});
    canvas.DrawCircle(badge, kBadgeRadius * scale, color);
    const std::string number = std::to_string(player_ + 1);
    const engine::Vector2 textSize = canvas.MeasureText(number, kBadgeFontSize);
    canvas.DrawText(number, badge - textSize / 2.0f, kBadgeFontSize,
                    kBadgeTextColor * GetDrawModulate());
}
