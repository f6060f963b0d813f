/*
 * Draws one circle at the node's origin; only the x axis scales it, so scale 2 gives radius 30.
 */
#include "game/Projectile/ProjectileShadow/ProjectileShadow.h"

#include "engine/core/Canvas.h"

ProjectileShadow::ProjectileShadow(std::string name) : engine::Node2D(std::move(name)) {}

void ProjectileShadow::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    canvas.DrawCircle(toCanvas.origin, kRadius * toCanvas.x.Length(), kColor * GetDrawModulate());
}
