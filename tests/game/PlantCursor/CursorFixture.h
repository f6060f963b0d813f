#pragma once

#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/Global/Global.h"
#include "tests/game/PlantControl/LawnFixture.h"

namespace cursortest {

using engine::Vector2;
using engine::Vector2i;

// The lawn of the planting tests, with plants put on cells directly and the players' clicks
// and keys as device input.
class CursorFixture : public lawntest::LawnFixture {
protected:
    static constexpr Vector2i kNoCell = PlantControl::kNoCell;

    BattleCharacter* PlantAt(Vector2i cell) { return plantControl->Plant(cell, Packet(kPlant)); }

    void Players(int count) { Global::Get().playerNum = count; }

    // One frame with the keys pressed, then one with them let go.
    void Keys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            tree.PushInputEvent(engine::InputEvent::KeyEvent(key, true));
        Step();
        for (const std::string& key : keys)
            tree.PushInputEvent(engine::InputEvent::KeyEvent(key, false));
        Step();
    }

    void Pick(Vector2i cell) { ClickAt(CellCentre(cell)); }

    // Where a cursor on the cell stands: the ground point raised by the cell's height.
    Vector2 CursorPoint(Vector2i cell) {
        return plantControl->GetCellGroundPoint(cell) - Vector2{0.0f, Cell(cell).z};
    }

    PlantCursor& Cursor(int player) { return *plantControl->mowerNode[player]; }
};

}  // namespace cursortest
