#include "game/GUI/BattleControl/PlantControl/PlantControl.h"

#include "game/GUI/Packet/BattlePacket/BattlePacket.h"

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

void PlantControl::Init(const std::shared_ptr<BackgroundConfig>& backgroundConfig) {
    BackgroundSet(backgroundConfig);
}

void PlantControl::BackgroundSet(const std::shared_ptr<BackgroundConfig>& backgroundConfig) {
    if (!backgroundConfig)
        return;
    beginPos = backgroundConfig->beginPos;
    gridNum = backgroundConfig->gridNum;
    gridSize = backgroundConfig->gridSize;
}

void PlantControl::PacketChoose(BattlePacket* packet) {
    choosePacket = packet;
}

void PlantControl::PacketRelease(BattlePacket* /*packet*/) {
    choosePacket = nullptr;
}

void PlantControl::PacketUse(engine::Vector2i gridPos, BattlePacket* packet) {
    if (packet)
        packet->Use(Plant(gridPos, packet->config));
}

BattleCharacter* PlantControl::Plant(engine::Vector2i /*gridPos*/,
                                     const std::shared_ptr<PacketConfig>& /*packet*/) {
    return nullptr;
}

void PlantControl::CreateTombstone(engine::Vector2 /*gridPos*/) {}
