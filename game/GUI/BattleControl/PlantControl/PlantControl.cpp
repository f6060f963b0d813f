#include "game/GUI/BattleControl/PlantControl/PlantControl.h"

PlantControl::PlantControl(std::string name) : engine::Node2D(std::move(name)) {}

PlantGridCell& PlantControl::GetGridCell(engine::Vector2i pos) {
    const int column = pos.x == -1 ? kGridMax - 1 : pos.x;
    const int row = pos.y == -1 ? kGridMax - 1 : pos.y;
    if (column < 0 || column >= kGridMax || row < 0 || row >= kGridMax) {
        spare_ = PlantGridCell{};
        return spare_;
    }
    return grid[column][row];
}
