/*
 * Keys move a cursor that holds a plant, and the tests follow what the step does to the lawn, the
 * screen and the event log. A step changes the cell data at once: movePos, moveCell, the cell's
 * character and the plant's gridPos move together. The cursor node and the plant then glide to the
 * new cell over the following frames. Most tests start with Hold, which plants and picks in one
 * go, and then send keys for one or more players.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "tests/engine/core/GuiTestCanvas.h"
#include "tests/game/PlantCursor/CursorFixture.h"

namespace cursortest {
namespace {

class PlantCursorStepTest : public CursorFixture {
protected:
    // Player 0's cursor holds a plant on the cell.
    BattleCharacter* Hold(Vector2i cell) {
        // Planting comes first because a pick on an empty cell is refused. The cursor is player
        // 0's as long as the turn has not yet passed on.
        BattleCharacter* plant = PlantAt(cell);
        Pick(cell);
        return plant;
    }

    std::vector<nlohmann::json> MoveEvents(const std::string& file) {
        std::ifstream in(file);
        std::vector<nlohmann::json> moves;
        for (std::string line; std::getline(in, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["event"] == "move")
                moves.push_back(entry);
        }
        return moves;
    }
};

TEST_F(PlantCursorStepTest, KeysStepTheCursorAndItsPlantOnlyOntoFreeMovableLawnCells) {
    struct Case {
        const char* name;
        Vector2i start;
        std::vector<std::string> keys;
        Vector2i end;
        // Cases that need no obstacle leave this out and get a lambda that does nothing.
        std::function<void()> arrange = [] {};
    };
    const std::vector<Case> cases = {
        {"right", {4, 2}, {"D"}, {5, 2}},
        {"down", {4, 2}, {"S"}, {4, 3}},
        {"up and left: a diagonal", {4, 2}, {"W", "A"}, {3, 1}},
        {"up and down cancel", {4, 2}, {"W", "S"}, {4, 2}},
        {"off the lawn's left edge", {0, 2}, {"A"}, {0, 2}},
        {"off the lawn's bottom", {4, 4}, {"S"}, {4, 4}},
        {"off a corner", {8, 0}, {"W", "D"}, {8, 0}},
        {"onto an occupied cell",
         {4, 2},
         {"D"},
         {4, 2},
         [&] {
             PlantAt({5, 2});
         }},
        {"onto a tombstone",
         {4, 2},
         {"D"},
         {4, 2},
         [&] {
             plantControl->CreateTombstone({5.0f, 2.0f});
         }},
        {"onto a fixed cell",
         {4, 2},
         {"D"},
         {4, 2},
         [&] {
             plantControl->Init(Lawn({Ground({5, 2, 5, 2}, 0.0f, false)}));
         }},
        {"another player's keys", {4, 2}, {"Right", "L"}, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plantControl->Init(Lawn());
        // Cursor 0 starts each case without a cell, so a position left from the case before cannot
        // pass for this case's pick.
        plantControl->movePos[0] = kNoCell;
        // This has to come before Hold, since the fixed-cell case builds a new lawn and would lose
        // a plant set earlier.
        c.arrange();
        BattleCharacter* plant = Hold(c.start);
        ASSERT_EQ(plantControl->movePos[0], c.start);
        // The keys of one case act together: W and A add up to (-1, -1) and take {4, 2} to {3, 1},
        // while W and S add up to nothing.
        Keys(c.keys);
        EXPECT_EQ(plantControl->movePos[0], c.end);
        EXPECT_EQ(plantControl->moveCell[0], &Cell(c.end));
        EXPECT_EQ(Cell(c.end).character, plant);
        EXPECT_EQ(plant->gridPos, c.end) << "the plant's cell follows its cursor";
        // A refused step ends on the start cell, which still holds the plant, so the empty check
        // applies to real moves alone.
        if (c.end != c.start) {
            EXPECT_TRUE(Cell(c.start).CheckEmpty());
        }
    }
}

TEST_F(PlantCursorStepTest, CursorAndPlantGlideASixthOfTheWayPerFrame) {
    plantControl->Init(Lawn({Ground({5, 2, 5, 2}, 20.0f)}));
    BattleCharacter* plant = Hold({4, 2});
    const Vector2 from = CursorPoint({4, 2});
    ASSERT_EQ(plant->GetGlobalPosition(), from);
    // Pushed directly, so that the frames after the key press can be checked one at a time.
    tree.PushInputEvent(engine::InputEvent::KeyEvent("D", true));
    Step();
    const Vector2 to = CursorPoint({5, 2});
    const Vector2 ground = plantControl->GetCellGroundPoint({5, 2});
    EXPECT_EQ(Cursor(0).GetGlobalPosition(), from) << "the step is taken after this frame's glide";

    Step();
    const Vector2 cursorAt = Cursor(0).GetGlobalPosition();
    EXPECT_NEAR(cursorAt.x, from.x + (to.x - from.x) / 6.0f, 1e-3f);
    EXPECT_NEAR(cursorAt.y, from.y + (to.y - from.y) / 6.0f, 1e-3f);
    EXPECT_NEAR(plant->GetGlobalPosition().x, from.x + (ground.x - from.x) / 6.0f, 1e-3f);
    // The plant's height glides with it from flat ground to ground 20 high, so one frame gives 20
    // / 6, about 3.33.
    EXPECT_NEAR(plant->zCell, 20.0f / 6.0f, 1e-3f);

    // Covering a sixth of what is left each frame leaves (5/6)^60 of the way, about 0.00002, hence
    // the tolerances.
    Step(60);
    EXPECT_TRUE(Cursor(0).HasArrived(to));
    EXPECT_NEAR(plant->GetGlobalPosition().x, ground.x, 0.5f);
    EXPECT_NEAR(plant->zCell, 20.0f, 0.5f);
}

TEST_F(PlantCursorStepTest, ALongFrameStopsCursorAndPlantOnTheTarget) {
    plantControl->Init(Lawn({Ground({5, 2, 5, 2}, 20.0f)}));
    BattleCharacter* plant = Hold({4, 2});
    Keys({"D"});
    // A sixth per frame at 60 frames a second is a rate of 10 per second, so half a second would
    // give a factor of 5. Without a limit of 1 the cursor would shoot past the cell; the exact
    // comparisons below rule that out.
    tree.Step(0.5);
    EXPECT_EQ(Cursor(0).GetGlobalPosition(), CursorPoint({5, 2}));
    EXPECT_EQ(plant->GetGlobalPosition(), plantControl->GetCellGroundPoint({5, 2}));
    EXPECT_EQ(plant->zCell, 20.0f);
}

TEST_F(PlantCursorStepTest, EveryCarryIsLoggedWithThePlayerAndBothCells) {
    const std::string file = userDir.File("moves.jsonl");
    engine::EventLog log;
    ASSERT_TRUE(log.Open(file));
    tree.SetEventLog(&log);
    Players(2);
    Hold({2, 1});
    BattleCharacter* second = PlantAt({2, 3});
    Pick({2, 3});
    // One key for each player in the same frame: both carries are logged, player 0's first.
    Keys({"D", "Up"});
    Keys({"D"});
    second->Destroy();
    // Cursor 1 still steps from {2, 2} to {2, 1}, which player 0's plant has left, but with its
    // plant destroyed no fourth move is logged.
    Keys({"Up"});
    tree.SetEventLog(nullptr);
    log = engine::EventLog();

    const std::vector<nlohmann::json> moves = MoveEvents(file);
    ASSERT_EQ(moves.size(), 3u) << "a cursor without a plant carries nothing";
    const std::vector<nlohmann::json> expected = {
        {{"player", 0}, {"from", {2, 1}}, {"to", {3, 1}}},
        {{"player", 1}, {"from", {2, 3}}, {"to", {2, 2}}},
        {{"player", 0}, {"from", {3, 1}}, {"to", {4, 1}}},
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        for (const char* field : {"player", "from", "to"})
            EXPECT_EQ(moves[i][field], expected[i][field]) << "move " << i << " " << field;
    }
    EXPECT_EQ(plantControl->movePos[1], (Vector2i{2, 1}));
}

TEST_F(PlantCursorStepTest, ATombstoneOnTheHeldCellStaysWhereItStands) {
    BattleCharacter* plant = Hold({4, 2});
    plant->Destroy();
    // A frame passes between the plant's end and the new tombstone, while the cursor keeps the
    // cell.
    Step();
    plantControl->CreateTombstone({4.0f, 2.0f});
    auto* stone = dynamic_cast<Tombstone*>(Cell({4, 2}).GetTombstone());
    ASSERT_NE(stone, nullptr);
    Keys({"D"});
    // The cursor stays as well, although {5, 2} is free: it neither carries the tombstone nor
    // leaves it behind.
    EXPECT_EQ(plantControl->movePos[0], (Vector2i{4, 2}));
    EXPECT_EQ(Cell({4, 2}).GetTombstone(), stone);
    EXPECT_EQ(stone->gridPos, (Vector2i{4, 2}));
}

TEST_F(PlantCursorStepTest, CursorsDrawInTheirPlayersColoursOnlyOnceTheyHoldACell) {
    Players(3);
    Hold({2, 1});
    PlantAt({6, 3});
    Pick({6, 3});
    engine::guitest::GuiTestCanvas canvas;
    tree.Draw(canvas);
    // Counts draw calls by colour, so a zero for cursor 2 also needs that nothing else on screen
    // uses its colour.
    const auto drawsIn = [&](engine::Color color) {
        int count = 0;
        for (const auto& call : canvas.calls)
            count += call.color == color;
        return count;
    };
    EXPECT_GT(drawsIn(Cursor(0).GetColor()), 0);
    EXPECT_GT(drawsIn(Cursor(1).GetColor()), 0);
    EXPECT_EQ(drawsIn(Cursor(2).GetColor()), 0);
    EXPECT_NE(Cursor(0).GetColor(), Cursor(1).GetColor());
    EXPECT_NE(Cursor(1).GetColor(), Cursor(2).GetColor());
    // The cursors of players 0 and 1 carry the labels "1" and "2", and each must be drawn exactly
    // once.
    int badges = 0;
    for (const auto& call : canvas.Of(engine::guitest::GuiTestCanvas::Kind::Text))
        badges += call.text == "1" || call.text == "2";
    EXPECT_EQ(badges, 2);
}

}  // namespace
}  // namespace cursortest
