#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/BackgroundConfig/BackgroundConfig.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

class BattlePacket;

// The battle's lawn: its geometry and its store of cells. The store is always 20 x 20,
// addressed by column, then row, whatever the lawn's size.
class PlantControl : public engine::Node2D {
public:
    static constexpr int kGridMax = 20;
    // From the top of a cell's row to its ground line.
    static constexpr float GridOffsetY = 70.0f;
    static constexpr engine::Vector2 kDefaultBeginPos{256.0f, 80.0f};
    static constexpr engine::Vector2 kDefaultGridSize{80.0f, 95.0f};
    static constexpr engine::Vector2i kDefaultGridNum{3, 5};

    explicit PlantControl(std::string name = "PlantControl");

    // Top-left corner of the lawn, px.
    engine::Vector2 beginPos = kDefaultBeginPos;
    // One cell, px.
    engine::Vector2 gridSize = kDefaultGridSize;
    // Columns, rows.
    engine::Vector2i gridNum = kDefaultGridNum;
    std::array<std::array<PlantGridCell, kGridMax>, kGridMax> grid;
    engine::NodeRef<BattlePacket> choosePacket;

    // A new character and its global position; the receiver adds it to the battle.
    engine::Signal<BattleCharacter*, engine::Vector2> characterCreate;

    // The cell at (column, row). An index of -1 addresses 19, the spare place off the lawn;
    // any other index outside the store gives a fresh neutral cell that nothing keeps.
    PlantGridCell& GetGridCell(engine::Vector2i pos);

    void Init(const std::shared_ptr<BackgroundConfig>& backgroundConfig);
    void BackgroundSet(const std::shared_ptr<BackgroundConfig>& backgroundConfig);
    void PacketChoose(BattlePacket* packet);
    void PacketRelease(BattlePacket* packet);
    void PacketUse(engine::Vector2i gridPos, BattlePacket* packet);
    BattleCharacter* Plant(engine::Vector2i gridPos, const std::shared_ptr<PacketConfig>& packet);
    void CreateTombstone(engine::Vector2 gridPos);

private:
    PlantGridCell spare_;
};
