#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CanvasLayer.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/core/Sprite2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/BackgroundConfig/BackgroundConfig.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/GUI/BattleControl/PlantControl/PlantCursor/PlantCursor.h"
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

class BattlePacket;

// The battle's lawn: its geometry, its store of cells and the planting of the chosen packet.
// The store is always 20 x 20, addressed by column, then row, whatever the lawn's size.
//
// Every frame it follows the pointer: the chosen packet's picture at the pointer, ghosts of
// the plant (and of the cell's default carrier) on the hovered cell when the packet may go
// there, and planting on "Press". It must update before the seed bank, which releases the
// packet on the same "Press": put it earlier among the battle scene's siblings.
//
// After that it runs the players' cursors: a "Press" on a movable plant while no packet is
// chosen hands its cell to the next player's cursor in turn, and each player's four keys carry
// the cursor's plant from cell to cell.
class PlantControl : public engine::Node2D {
public:
    static constexpr int kGridMax = 20;
    // From the top of a cell's row to its ground line.
    static constexpr float GridOffsetY = 70.0f;
    // The ghost stands this much above the cell's ground point.
    static constexpr float kGhostLift = 30.0f;
    static constexpr engine::Vector2 kDefaultBeginPos{256.0f, 80.0f};
    static constexpr engine::Vector2 kDefaultGridSize{80.0f, 95.0f};
    static constexpr engine::Vector2i kDefaultGridNum{3, 5};
    static constexpr std::string_view kPlantSound = "Assets/Audio/Effect/General/Plant/Plant";
    static constexpr std::string_view kTombstoneLayer = "tombstoneNode";
    // Above the characters; the ghosts see-through.
    static constexpr int kPictureZIndex = 2;
    static constexpr float kGhostAlpha = 0.5f;
    static constexpr int kPlayerMax = PlantCursor::kPlayerMax;
    // The cursors cover this fraction of the way to their cell per second of frame time.
    static constexpr float kCursorSpeed = 10.0f;
    static constexpr engine::Vector2i kNoCell{-1, -1};

    using Grid = std::array<std::array<PlantGridCell, kGridMax>, kGridMax>;

    explicit PlantControl(std::string name = "PlantControl");
    ~PlantControl() override;

    // Top-left corner of the lawn, px.
    engine::Vector2 beginPos = kDefaultBeginPos;
    // One cell, px.
    engine::Vector2 gridSize = kDefaultGridSize;
    // Columns, rows.
    engine::Vector2i gridNum = kDefaultGridNum;
    // The live cells.
    Grid grid;
    // The ground each cell was given, without occupants: what the hover tests on an empty cell.
    Grid gridRemember;
    engine::NodeRef<BattlePacket> choosePacket;

    // The chosen packet's plant at the pointer, the plant's ghost and the carrier's ghost.
    engine::Sprite2D* packetSprite = nullptr;
    engine::Sprite2D* packetShow = nullptr;
    engine::Sprite2D* packetCarryShow = nullptr;

    // A new character and its global position; the receiver adds it to the battle, then
    // places it. The character waits outside the tree under a holding node of this controller:
    // the receiver takes it with `character->GetParent()->RemoveChild(character)`. One that
    // nobody takes is freed and planting gives null.
    engine::Signal<BattleCharacter*, engine::Vector2> characterCreate;

    // The cursors' layer: it follows the camera, and the scene puts it where the cursors draw
    // above the battle's controls.
    engine::CanvasLayer* cursorLayer = nullptr;
    // Per player: the cursor, the cell it holds (kNoCell for none) and that live cell.
    std::array<PlantCursor*, kPlayerMax> mowerNode{};
    std::array<engine::Vector2i, kPlayerMax> movePos{kNoCell, kNoCell, kNoCell};
    std::array<PlantGridCell*, kPlayerMax> moveCell{};
    // The player whose cursor takes the next pick.
    int moveChangeId = 0;

    // The cell at (column, row). An index of -1 addresses 19, the spare place off the lawn;
    // any other index outside the store gives a fresh neutral cell that nothing keeps.
    PlantGridCell& GetGridCell(engine::Vector2i pos);
    // The same for the remembered ground.
    PlantGridCell& GetGridRemember(engine::Vector2i pos);
    // The cell whose box holds the point, the last one in column-then-row order, so on a
    // shared border the higher column (row) wins and a raised cell takes the lower part of the
    // cell above it; (-1, -1) for none.
    engine::Vector2i GetHoverGridPos(engine::Vector2 point);

    // Fresh cells in both stores, then the background.
    void Init(const std::shared_ptr<BackgroundConfig>& backgroundConfig);
    // The geometry, then the ground sets in list order (later ones win where they overlap);
    // occupants move to the new cells and zombies glide to their lanes.
    void BackgroundSet(const std::shared_ptr<BackgroundConfig>& backgroundConfig);
    void PacketChoose(BattlePacket* packet);
    void PacketRelease(BattlePacket* packet);
    // Plants the packet on the cell, tells the packet and hides the pointer picture; the
    // choice itself ends when the seed bank releases the packet.
    void PacketUse(engine::Vector2i gridPos, BattlePacket* packet);
    // Puts the packet's character on the cell without any test: the default carrier first when
    // the packet needs one, covered occupants destroyed. Null when the character cannot be made.
    BattleCharacter* Plant(engine::Vector2i gridPos, const std::shared_ptr<PacketConfig>& packet);
    // Only on an empty cell of the lawn.
    void CreateTombstone(engine::Vector2 gridPos);
    // The ground point of a cell, where its plants stand; cursors stand above it by the live
    // cell's height.
    engine::Vector2 GetCellGroundPoint(engine::Vector2i gridPos) const;
    // Hands the cell to the cursor in turn, if the cell holds a movable plant that no cursor
    // holds and that cursor is free or has arrived at its own cell.
    void CursorPick(engine::Vector2i gridPos);

protected:
    void Process(double delta) override;

private:
    static constexpr float kZombieLaneTime = 0.5f;

    PlantGridCell& CellAt(Grid& store, engine::Vector2i pos);
    void StoresReset();
    void GroundSetApply(const GroundSetConfig& groundSet);
    void ZombiesToLanes();
    void HoverStep();
    void CursorsStep(double delta);
    engine::Vector2 CursorPoint(engine::Vector2i gridPos);
    // The sum of the player's movement keys pressed this frame, as (column, row).
    engine::Vector2i CursorKeyStep(int player) const;
    void CursorMove(int player, engine::Vector2i step);
    bool IsOnLawn(engine::Vector2i gridPos) const;
    // Whether the chosen packet may go on `cell` (the live one, or its remembered ground).
    bool PlantAllowed(const PlantGridCell& cell, bool canCover) const;
    void GhostShow(const PlantGridCell& cell, engine::Vector2i gridPos);
    void CoverMarksSet(bool on);
    // The packet's character, set up for the cell and parked outside the tree; null (and a
    // message) when its scene is missing or is no character.
    BattleCharacter* CharacterMake(const PacketConfig& packet, engine::Vector2i gridPos,
                                   float cellZ);
    // Emits characterCreate; false when nobody took the character (it is then freed).
    bool CharacterHandOver(BattleCharacter* character, engine::Vector2 pos);
    BattleCharacter* CarrierPlant(PlantGridCell& cell, engine::Vector2i gridPos,
                                  engine::Vector2 pos);
    // Destroys the covered main plant; returns the carrier the new plant stands on when it
    // keeps the covered one's (else `carrier`).
    BattleCharacter* CoveredReplace(PlantGridCell& cell, BattleCharacter* carrier);
    void DirtCreate(engine::Vector2 pos);
    void PlantLog(const PacketConfig& packet, const BattleCharacter& character,
                  engine::Vector2i gridPos);
    std::shared_ptr<const engine::Texture> TextureLoad(const std::string& path) const;

    PlantGridCell spare_;
    // The carrier whose picture the carrier ghost holds.
    std::shared_ptr<PacketConfig> carryShowPacket_;
    // New characters wait here, outside the tree, until the receiver of characterCreate
    // takes them.
    std::unique_ptr<engine::Node> nursery_;
};
