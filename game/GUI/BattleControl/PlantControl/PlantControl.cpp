/*
 * Keeps the lawn as two stores of cells, the live grid and the remembered ground, and puts plants,
 * carriers and tombstones into it. A chosen packet follows the pointer; a press on a cell that
 * passes the tests builds the character in a nursery outside the tree, enters it in its slot and
 * hands it over through characterCreate. With no packet picture showing, a press gives the cell to
 * a player's cursor, which that player's keys then move along with what stands there. Init must
 * run before the cells mean anything, since the geometry and ground come from the background.
 */
#include "game/GUI/BattleControl/PlantControl/PlantControl.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/AudioManager/AudioManager.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "game/GameServices/GameServices.h"
#include "game/Global/Global.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Particles/Dirt/Dirt/Dirt.h"

namespace {

// The picture starts hidden and without a texture; it is a child of the parent, so the returned
// pointer lives as long as the parent keeps it.
engine::Sprite2D* PictureAdd(engine::Node2D& parent, std::string name, float alpha) {
    auto* picture = parent.CreateChild<engine::Sprite2D>(std::move(name));
    picture->SetZIndex(PlantControl::kPictureZIndex);
    picture->SetModulate({1.0f, 1.0f, 1.0f, alpha});
    picture->Hide();
    return picture;
}

// Drops the texture as well as hiding, so a later Show needs a fresh SetTexture first.
void PictureClear(engine::Sprite2D& picture) {
    picture.Hide();
    picture.SetTexture(nullptr);
}

}  // namespace

PlantControl::PlantControl(std::string name)
    : engine::Node2D(std::move(name)), nursery_(std::make_unique<engine::Node>("Nursery")) {
    packetShow = PictureAdd(*this, "packetShow", kGhostAlpha);
    packetCarryShow = PictureAdd(*this, "packetCarryShow", kGhostAlpha);
    packetSprite = PictureAdd(*this, "packetSprite", 1.0f);
    cursorLayer = CreateChild<engine::CanvasLayer>("cursorLayer");
    cursorLayer->SetFollowViewport(true);
    // One cursor is made for each possible player, although the loops below stop at the current
    // playerNum. The player count may therefore change without new nodes, but must stay within
    // kPlayerMax.
    for (int player = 0; player < kPlayerMax; ++player)
        mowerNode[player] = cursorLayer->CreateChild<PlantCursor>(player);
}

PlantControl::~PlantControl() = default;

PlantGridCell& PlantControl::GetGridCell(engine::Vector2i pos) {
    return CellAt(grid, pos);
}

PlantGridCell& PlantControl::GetGridRemember(engine::Vector2i pos) {
    return CellAt(gridRemember, pos);
}

// A coordinate of -1 means the last index of the store, not an error: (-1, 2) gives store[kGridMax
// - 1][2]. Anything else outside gives the shared spare_ cell, wiped on each such call, so callers
// can write to it without harm but what they write is lost, and two such references are the same
// cell.
PlantGridCell& PlantControl::CellAt(Grid& store, engine::Vector2i pos) {
    const int column = pos.x == -1 ? kGridMax - 1 : pos.x;
    const int row = pos.y == -1 ? kGridMax - 1 : pos.y;
    if (column < 0 || column >= kGridMax || row < 0 || row >= kGridMax) {
        spare_ = PlantGridCell{};
        return spare_;
    }
    return store[column][row];
}

// Bounds are inclusive and the search never stops early, so the last match wins. With beginPos.x 0
// and a width of 80, x = 80 fits columns 0 and 1 and gives 1. The same goes for rows: where a
// raised cell overlaps the row above it, the lower row is chosen. No match leaves (-1, -1).
engine::Vector2i PlantControl::GetHoverGridPos(engine::Vector2 point) {
    const int columns = std::min(gridNum.x, kGridMax);
    const int rows = std::min(gridNum.y, kGridMax);
    engine::Vector2i found{-1, -1};
    for (int column = 0; column < columns; ++column) {
        const float left = beginPos.x + column * gridSize.x;
        if (point.x < left || point.x > left + gridSize.x)
            continue;
        for (int row = 0; row < rows; ++row) {
            // A cell's height z lifts its band on the screen, so the pointer is tested against
            // where the cell is drawn, not its flat place.
            const float top = beginPos.y + row * gridSize.y - grid[column][row].z;
            if (top <= point.y && point.y <= top + gridSize.y)
                found = {column, row};
        }
    }
    return found;
}

// The order matters: the reset empties the slots first, so GroundSetApply finds no occupants to
// carry over. Calling BackgroundSet alone changes the ground under a running battle and keeps the
// plants.
void PlantControl::Init(const std::shared_ptr<BackgroundConfig>& backgroundConfig) {
    StoresReset();
    BackgroundSet(backgroundConfig);
}

void PlantControl::StoresReset() {
    for (auto* store : {&grid, &gridRemember})
        for (auto& column : *store)
            column.fill(PlantGridCell{});
}

void PlantControl::BackgroundSet(const std::shared_ptr<BackgroundConfig>& backgroundConfig) {
    if (!backgroundConfig) {
        std::cerr << "PlantControl: no background; the lawn keeps its cells\n";
        return;
    }
    beginPos = backgroundConfig->beginPos;
    gridNum = backgroundConfig->gridNum;
    gridSize = backgroundConfig->gridSize;
    // Sets are applied in list order, so where two ranges overlap the later one decides the
    // ground.
    for (const auto& groundSet : backgroundConfig->groundSet) {
        if (groundSet)
            GroundSetApply(*groundSet);
    }
    // Comes last, so that the lane heights are asked for once the new geometry and ground are in
    // place.
    ZombiesToLanes();
}

void PlantControl::GroundSetApply(const GroundSetConfig& groundSet) {
    // Ranges are validated into the store when loaded; one made in code is cut to it.
    const GroundSetConfig::GridRange& range = groundSet.gridRange;
    // The range holds first column, first row, last column, last row, both ends included: (0, 2,
    // 8, 3) covers columns 0 to 8 of rows 2 and 3. A range that lies wholly outside the store runs
    // no step.
    for (int column = std::max(range.x, 0); column <= std::min(range.z, kGridMax - 1); ++column) {
        for (int row = std::max(range.y, 0); row <= std::min(range.w, kGridMax - 1); ++row) {
            PlantGridCell ground;
            groundSet.CellSet(ground);
            gridRemember[column][row] = ground;
            // The old cell has to be copied before the new ground overwrites it, since the
            // occupants are held in its slots; they are then moved from the copy into the fresh
            // cell.
            PlantGridCell old = grid[column][row];
            grid[column][row] = ground;
            old.MoveCharacter(grid[column][row], {column, row});
            old.CharacterReplace({column, row});
        }
    }
}

// Slides each zombie to the height of its lane on the new background. The setter reads x afresh at
// each step, so only y is driven and a walking zombie keeps its progress.
void PlantControl::ZombiesToLanes() {
    BattleManager& battle = BattleManager::Get();
    for (BattleCharacter* character : battle.GetCharcater()) {
        auto* zombie = dynamic_cast<BattleZombie*>(character);
        if (!zombie)
            continue;
        zombie->CreateTween()->TweenProperty<float>(
            zombie, [zombie] { return zombie->GetGlobalPosition().y; },
            [zombie](float y) {
                zombie->SetGlobalPosition({zombie->GetGlobalPosition().x, y});
            },
            battle.GetLineHeight(zombie->gridPos.y), kZombieLaneTime);
    }
}

void PlantControl::Process(double delta) {
    HoverStep();
    CursorsStep(delta);
}

// The visibility of packetSprite is the mode switch: shown, a press plants; hidden, a press picks
// a cell for a cursor. Both ghosts are hidden at the start of each frame, so they show only in a
// frame that gets as far as GhostShow.
void PlantControl::HoverStep() {
    packetShow->Hide();
    packetCarryShow->Hide();
    engine::SceneTree& tree = *GetTree();
    engine::Input& input = tree.GetInput();
    const engine::Vector2 pointer = input.GetGlobalMousePosition(tree);
    if (packetSprite->IsVisible())
        packetSprite->SetGlobalPosition(pointer);
    const engine::Vector2i gridPos = GetHoverGridPos(pointer);
    if (gridPos == kNoCell)
        return;
    if (!packetSprite->IsVisible()) {
        if (input.IsActionJustPressed("Press"))
            CursorPick(gridPos);
        return;
    }
    BattlePacket* packet = choosePacket.Get();
    if (!packet || !packet->config)
        return;
    PlantGridCell& live = GetGridCell(gridPos);
    // Asked of the live cell, before the test may switch to the remembered ground, because only
    // the live cell knows its occupants.
    const bool canCover = live.CanCover();
    PlantGridCell remembered;
    const PlantGridCell* tested = &live;
    // An empty live cell is judged by a copy of its remembered ground. The copy is declared
    // outside this block so that tested still points at something when the ghost is drawn;
    // planting itself goes into the live cell.
    if (live.CheckEmpty()) {
        remembered = GetGridRemember(gridPos);
        tested = &remembered;
    }
    if (!PlantAllowed(*tested, canCover))
        return;
    GhostShow(*tested, gridPos);
    if (input.IsActionJustPressed("Press"))
        PacketUse(gridPos, packet);
}

// The caller has checked that the chosen packet and its config exist; the config is dereferenced
// here without another test.
bool PlantControl::PlantAllowed(const PlantGridCell& cell, bool canCover) const {
    const BattlePacket* packet = choosePacket.Get();
    if (!cell.CanPacketPlant(packet))
        return false;
    const PacketConfig& config = *packet->config;
    // The plant limit counts only for a recorded character that covers nothing and is not free to
    // go anywhere. A level without such a limit allows the plant.
    if (canCover || !config.characterRecordNum || config.allPlacePlant)
        return true;
    const std::shared_ptr<LevelLimitConfig> limit =
        BattleManager::Get().GetLimit(LevelLimitConfig::kPlantNum);
    return !limit || limit->LimitTest(1);
}

// The cell is the one that was tested, so on an empty cell the default carrier comes from the
// remembered ground. The carrier's ghost appears under the same conditions on which CarrierPlant
// would make one: a default carrier, no live one, and a packet that wants it.
void PlantControl::GhostShow(const PlantGridCell& cell, engine::Vector2i gridPos) {
    const PacketConfig& config = *choosePacket->config;
    const engine::Vector2 point =
        GetCellGroundPoint(gridPos) - engine::Vector2{0.0f, kGhostLift + cell.z};
    packetShow->SetGlobalPosition(point + config.characterTextureOffset);
    packetShow->Show();
    const std::shared_ptr<PacketConfig>& carrier = cell.characterCarryDefaultPacket;
    if (!carrier || PlantGridCell::Live(cell.characterCarry) || !config.carrayPlant)
        return;
    // The texture is loaded only when the carrier kind changes, not in each frame of hovering.
    if (carryShowPacket_ != carrier) {
        carryShowPacket_ = carrier;
        packetCarryShow->SetTexture(TextureLoad(carrier->characterTexture));
    }
    packetCarryShow->SetGlobalPosition(point + carrier->characterTextureOffset);
    packetCarryShow->Show();
}

// Loads the picture into both sprites but shows only the one at the pointer; the ghost waits for
// HoverStep to find an allowed cell. choosePacket must be set before CoverMarksSet(true), which
// reads the check from it.
void PlantControl::PacketChoose(BattlePacket* packet) {
    choosePacket = packet;
    if (!packet || !packet->config)
        return;
    const std::shared_ptr<const engine::Texture> picture =
        TextureLoad(packet->config->characterTexture);
    for (engine::Sprite2D* sprite : {packetSprite, packetShow}) {
        sprite->SetTexture(picture);
        sprite->SetFlipH(packet->config->characterFlip);
    }
    packetSprite->Show();
    if (packet->config->packetCoverCheck)
        CoverMarksSet(true);
}

void PlantControl::PacketRelease(BattlePacket* packet) {
    choosePacket = nullptr;
    PictureClear(*packetSprite);
    PictureClear(*packetShow);
    PictureClear(*packetCarryShow);
    // Has to be forgotten together with the texture cleared above; otherwise the next hover over
    // the same carrier would skip the load and show an empty sprite.
    carryShowPacket_ = nullptr;
    // Uses the argument because choosePacket is already null; switching the marks off does not
    // read it.
    if (packet && packet->config && packet->config->packetCoverCheck)
        CoverMarksSet(false);
}

// Switching on marks just the plants that pass the packet's check; switching off clears every
// plant in the two slots without asking the check. Slots whose occupant is no longer live are
// emptied on the way. The surround slot takes no part.
void PlantControl::CoverMarksSet(bool on) {
    const PacketCoverCheckConfig* check =
        on ? choosePacket->config->packetCoverCheck.get() : nullptr;
    for (auto& column : grid) {
        for (PlantGridCell& cell : column) {
            for (PlantGridCell::Slot* slot : {&cell.character, &cell.characterCarry}) {
                BattleCharacter* occupant = PlantGridCell::Live(*slot);
                if (!occupant) {
                    slot->Reset();
                    continue;
                }
                auto* plant = dynamic_cast<BattlePlant*>(occupant);
                if (plant && (!on || check->Check(plant)))
                    plant->CoverSet(on);
            }
        }
    }
}

void PlantControl::PacketUse(engine::Vector2i gridPos, BattlePacket* packet) {
    if (!packet)
        return;
    // When planting fails the packet is not used up and its picture stays at the pointer, so the
    // player can press again.
    BattleCharacter* character = Plant(gridPos, packet->config);
    if (!character)
        return;
    packet->Use(character);
    PictureClear(*packetSprite);
}

BattleCharacter* PlantControl::Plant(engine::Vector2i gridPos,
                                     const std::shared_ptr<PacketConfig>& packet) {
    if (!packet)
        return nullptr;
    PlantGridCell& cell = GetGridCell(gridPos);
    // Made first, still outside the tree, so nothing is replaced for a plant that cannot be.
    BattleCharacter* character = CharacterMake(*packet, gridPos, cell.z);
    if (!character)
        return nullptr;
    const engine::Vector2 pos = BattleManager::Get().GetCellPos(gridPos, false);
    DirtCreate(pos - engine::Vector2{0.0f, cell.z});
    // A covered carrier must go before CarrierPlant runs, because that makes nothing while the
    // slot holds a live one.
    if (PlantGridCell::IsCovered(cell.characterCarry))
        cell.characterCarry->Destroy();
    BattleCharacter* carrier = packet->carrayPlant ? CarrierPlant(cell, gridPos, pos) : nullptr;
    if (PlantGridCell::IsCovered(cell.character))
        carrier = CoveredReplace(cell, carrier);
    // The slot is chosen after the carrier and the covered plant are dealt with, so the choice
    // sees the cell as the new plant will find it. A null slot leaves the character unrecorded in
    // the cell and without the surround offset.
    PlantGridCell::Slot* slot = cell.SlotFor(*packet);
    if (slot)
        *slot = character;
    const float drop = slot == &cell.characterSurround ? PlantGridCell::kSurroundOffsetY : 0.0f;
    if (!CharacterHandOver(character, pos + engine::Vector2{0.0f, drop}))
        return nullptr;
    // Runs after the hand-over, when the receiver has already taken the character out of the
    // nursery.
    packet->ExecuteCharacterEvent(character);
    auto* plant = dynamic_cast<BattlePlant*>(character);
    // Ties the carrier to the plant only when there is one to tie, either newly made or taken over
    // from the covered plant; otherwise the plant's target is left alone.
    if (carrier && plant && plant->dieDestroyCarray)
        plant->dieDestroyCarrayTarget = carrier;
    AudioManager::Get().AudioPlay(std::string(kPlantSound), AudioManager::kSfxBus);
    PlantLog(*packet, *character, gridPos);
    return character;
}

// Call it only when the cell's character is covered: the cast is unchecked and relies on
// CoverMarksSet marking nothing but plants.
BattleCharacter* PlantControl::CoveredReplace(PlantGridCell& cell, BattleCharacter* carrier) {
    auto* covered = static_cast<BattlePlant*>(cell.character.Get());
    // A covered plant whose death would take its carrier leaves the carrier to the plant that
    // takes its place.
    if (covered->dieDestroyCarray && covered->dieDestroyCarrayTarget == cell.characterCarry) {
        // Must be switched off before Destroy, or the covered plant's death would take the carrier
        // that its successor is about to stand on.
        covered->dieDestroyCarray = false;
        carrier = PlantGridCell::Live(cell.characterCarry);
    }
    covered->Destroy();
    return carrier;
}

// Gives the new carrier, or null when the ground names none, one already lives there, or it cannot
// be made or handed over. The plant goes ahead without a carrier in all these cases.
BattleCharacter* PlantControl::CarrierPlant(PlantGridCell& cell, engine::Vector2i gridPos,
                                            engine::Vector2 pos) {
    const std::shared_ptr<PacketConfig> carrierPacket = cell.characterCarryDefaultPacket;
    if (!carrierPacket || PlantGridCell::Live(cell.characterCarry))
        return nullptr;
    BattleCharacter* carrier = CharacterMake(*carrierPacket, gridPos, cell.z);
    if (!carrier)
        return nullptr;
    // Entered in the slot before the hand-over, so whoever receives characterCreate already finds
    // the carrier in the cell.
    cell.characterCarry = carrier;
    if (!CharacterHandOver(carrier, pos))
        return nullptr;
    carrierPacket->ExecuteCharacterEvent(carrier);
    PlantLog(*carrierPacket, *carrier, gridPos);
    return carrier;
}

// Builds the character and fills in camp, height and cell while it is still outside the tree, so
// they are set when it enters. The nursery owns it until CharacterHandOver, which has to follow;
// the returned pointer does not own anything.
BattleCharacter* PlantControl::CharacterMake(const PacketConfig& packet, engine::Vector2i gridPos,
                                             float cellZ) {
    std::unique_ptr<engine::Node> node = GetTree()->GetScenes().Instantiate(packet.characterScene);
    auto* character = dynamic_cast<BattleCharacter*>(node.get());
    if (!character) {
        std::cerr << "PlantControl: packet scene '" << packet.characterScene << "' "
                  << (node ? "is no character" : "is not registered") << "; nothing planted\n";
        return nullptr;
    }
    character->camp = packet.characterCamp;
    character->zCell = cellZ;
    if (auto* plant = dynamic_cast<BattlePlant*>(character))
        plant->SetGridPos(gridPos);
    else
        character->gridPos = gridPos;
    if (packet.characterFlip) {
        const engine::Vector2 scale = character->GetScale();
        // Mirrors by negating the x scale, keeping its size: (2, 2) becomes (-2, 2).
        character->SetScale({-scale.x, scale.y});
    }
    nursery_->AddChild(std::move(node));
    return character;
}

// The signal gives no answer, so the parent tells whether it was received: a receiver must move
// the character out of the nursery during the emit. After false the pointer must not be used
// again.
bool PlantControl::CharacterHandOver(BattleCharacter* character, engine::Vector2 pos) {
    characterCreate.Emit(character, pos);
    if (character->GetParent() != nursery_.get())
        return true;
    std::cerr << "PlantControl: nobody took the new character '" << character->GetName()
              << "'; it is dropped\n";
    nursery_->RemoveChild(character);
    return false;
}

// The dirt is only an effect: when the pool gives none, planting goes on without it.
void PlantControl::DirtCreate(engine::Vector2 pos) {
    auto* dirt = ObjectManager::Get().PoolPop<Dirt>(Dirt::kScenePath);
    if (!dirt)
        return;
    dirt->Init();
    dirt->SetGlobalPosition(pos);
}

void PlantControl::PlantLog(const PacketConfig& packet, const BattleCharacter& character,
                            engine::Vector2i gridPos) {
    GetTree()->Log("plant", {{"packet", packet.GetPath()},
                             {"cell", {gridPos.x, gridPos.y}},
                             {"kind", character.GetName()},
                             {"scene", packet.characterScene}});
}

void PlantControl::CreateTombstone(engine::Vector2 gridPos) {
    // Rounds down instead of towards zero: -0.5 becomes -1, which IsOnLawn refuses, where a plain
    // cast would give column 0. The check is needed because CellAt would read -1 as the last
    // column.
    const engine::Vector2i pos{static_cast<int>(std::floor(gridPos.x)),
                               static_cast<int>(std::floor(gridPos.y))};
    if (!IsOnLawn(pos))
        return;
    PlantGridCell& cell = GetGridCell(pos);
    if (!cell.CheckEmpty())
        return;
    BattleControl* control = BattleManager::Get().currentBattleControl.Get();
    auto* layer = control ? control->FindUnique<engine::Node2D>(kTombstoneLayer) : nullptr;
    std::unique_ptr<engine::Node> node = GetTree()->GetScenes().Instantiate(Tombstone::kScenePath);
    // Both the layer and the node's type are tested before anything is added, which is what allows
    // the unchecked cast below. If either fails, the node is freed with its unique_ptr.
    if (!layer || !dynamic_cast<Tombstone*>(node.get())) {
        std::cerr << "PlantControl: no " << (layer ? "tombstone scene" : "tombstone layer")
                  << "; no tombstone made\n";
        return;
    }
    auto* tombstone = static_cast<Tombstone*>(layer->AddChild(std::move(node)));
    tombstone->SetGlobalPosition(BattleManager::Get().GetCellPos(pos));
    tombstone->gridPos = pos;
    cell.tombstone = tombstone;
}

std::shared_ptr<const engine::Texture> PlantControl::TextureLoad(const std::string& path) const {
    if (path.empty())
        return nullptr;
    return GameServices::Get().Textures().Load(path);
}

bool PlantControl::IsOnLawn(engine::Vector2i gridPos) const {
    return gridPos.x >= 0 && gridPos.x < std::min(gridNum.x, kGridMax) && gridPos.y >= 0 &&
           gridPos.y < std::min(gridNum.y, kGridMax);
}

// The middle of the cell across and GridOffsetY below its top edge, without the cell's height.
// With beginPos (100, 50) and gridSize (80, 100), cell (2, 1) gives x = 100 + 160 + 40 = 300 and y
// = 150 + GridOffsetY.
engine::Vector2 PlantControl::GetCellGroundPoint(engine::Vector2i gridPos) const {
    return beginPos + engine::Vector2{gridPos.x * gridSize.x + gridSize.x / 2.0f,
                                      gridPos.y * gridSize.y + GridOffsetY};
}

engine::Vector2 PlantControl::CursorPoint(engine::Vector2i gridPos) {
    return GetCellGroundPoint(gridPos) - engine::Vector2{0.0f, GetGridCell(gridPos).z};
}

void PlantControl::CursorPick(engine::Vector2i gridPos) {
    // canMove, an occupant and no tombstone. An empty cell would be tested on its remembered
    // ground, which holds no plant either.
    PlantGridCell& cell = GetGridCell(gridPos);
    if (!cell.CanMove())
        return;
    const int players = Global::Get().playerNum;
    // Two cursors never pick the same cell; a press on a cell already held changes nothing.
    for (int player = 0; player < players; ++player) {
        if (movePos[player] == gridPos)
            return;
    }
    // Players take turns at receiving the picked cell. With 2 players and moveChangeId 1, cursor 1
    // takes it and the turn passes to (1 + 1) % 2 = 0. The remainder here also keeps the turn in
    // range after the player count drops; playerNum must be at least 1.
    const int next = moveChangeId % players;
    PlantCursor& cursor = *mowerNode[next];
    // A cursor still gliding to its last cell is not pulled away; the press is ignored and the
    // turn does not pass.
    if (movePos[next] != kNoCell && !cursor.HasArrived(CursorPoint(movePos[next])))
        return;
    movePos[next] = gridPos;
    // Points into the grid itself. GroundSetApply overwrites cells in place, so the pointer stays
    // good across a change of background.
    moveCell[next] = &cell;
    cursor.SetGlobalPosition(CursorPoint(gridPos));
    moveChangeId = (next + 1) % players;
}

void PlantControl::CursorsStep(double delta) {
    // A long frame ends on the target instead of overshooting it.
    const float weight = std::min(kCursorSpeed * static_cast<float>(delta), 1.0f);
    const int players = Global::Get().playerNum;
    for (int player = 0; player < players; ++player) {
        if (movePos[player] == kNoCell)
            continue;
        const engine::Vector2i gridPos = movePos[player];
        mowerNode[player]->Show();
        mowerNode[player]->Glide(CursorPoint(gridPos), weight);
        // Cursor and occupants glide with the same weight towards the same cell, which keeps them
        // together on the screen.
        moveCell[player]->MoveLerp(GetGridCell(gridPos).z, GetCellGroundPoint(gridPos), weight);
        const engine::Vector2i step = CursorKeyStep(player);
        if (step != engine::Vector2i{0, 0})
            CursorMove(player, step);
    }
}

// The order of the enum must match the order of the keys in playerKey. Opposite keys pressed in
// the same frame cancel out (1 - 1 = 0), while one from each axis gives a diagonal step.
engine::Vector2i PlantControl::CursorKeyStep(int player) const {
    enum Key { Up, Down, Left, Right };
    const engine::Input& input = GetTree()->GetInput();
    const auto& keys = Global::Get().playerKey[player];
    const auto pressed = [&](Key key) { return input.IsActionJustPressed(keys[key]) ? 1 : 0; };
    return {pressed(Right) - pressed(Left), pressed(Down) - pressed(Up)};
}

void PlantControl::CursorMove(int player, engine::Vector2i step) {
    const engine::Vector2i from = movePos[player];
    const engine::Vector2i to = from + step;
    if (!IsOnLawn(to))
        return;
    PlantGridCell& held = GetGridCell(from);
    PlantGridCell& target = GetGridCell(to);
    // A tombstone that rose on the cell of a fallen plant stays where it is drawn.
    if (!target.CheckEmpty() || !target.canMove || held.GetTombstone())
        return;
    // Has to be read before the move, since afterwards the held cell no longer tells whether it
    // had something to carry. An empty cell still lets the cursor move on, but writes no log
    // entry.
    const bool carries = !held.CheckEmpty();
    // The move changes the cells at once; the pictures catch up through the glide in CursorsStep,
    // starting with the next frame.
    held.MoveCharacter(target, to);
    moveCell[player] = &target;
    movePos[player] = to;
    if (carries)
        GetTree()->Log("move",
                       {{"player", player}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}});
}
