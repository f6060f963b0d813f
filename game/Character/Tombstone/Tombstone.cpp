#include "game/Character/Tombstone/Tombstone.h"

void Tombstone::Destroy() {
    QueueFree();
}

// Drawn upward from the ground point: a grave stone on its mound.
void Tombstone::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    picture_.Draw(canvas, toCanvas, GetDrawModulate());
}
