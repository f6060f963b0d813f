/*
 * Plants are put on lawn cells, clicked, and then checked for which cursor took them. A successful
 * pick stores the cell in movePos and moveCell of the cursor whose turn it is, shows that cursor,
 * and passes moveChangeId to the next player. A refused pick must leave all of that as it was, so
 * most tests read the same few fields after good and bad clicks alike. The last two tests add the
 * glide: a cursor that has been stepped takes its next pick after it has arrived.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/PlantCursor/CursorFixture.h"

namespace cursortest {
namespace {

class PlantCursorPickTest : public CursorFixture {};

// written is the count handed to Players, before clamping; takers[i] is the index of the cursor
// expected to take pick i.
struct TurnCase {
    int written;
    std::vector<int> takers;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << "playerNum " << c.written;
}

class PlantCursorTurnTest : public CursorFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PlantCursorTurnTest, PicksGoToTheCursorsInTurnAndCursorsJumpToTheirCell) {
    const TurnCase& c = GetParam();
    const std::vector<Vector2i> cells = {{1, 0}, {3, 1}, {5, 2}, {7, 3}};
    Players(c.written);
    for (Vector2i cell : cells)
        PlantAt(cell);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Pick(cells[i]);
        const int taker = c.takers[i];
        EXPECT_EQ(plantControl->movePos[taker], cells[i]) << "pick " << i;
        EXPECT_EQ(plantControl->moveCell[taker], &Cell(cells[i])) << "pick " << i;
        EXPECT_EQ(Cursor(taker).GetGlobalPosition(), CursorPoint(cells[i])) << "pick " << i;
        EXPECT_TRUE(Cursor(taker).IsVisible()) << "pick " << i;
        // The modulus is the clamped playerNum, not c.written, which would divide by zero in the 0
        // case. With two players, a pick by cursor 1 gives (1 + 1) % 2 = 0.
        EXPECT_EQ(plantControl->moveChangeId, (taker + 1) % Global::Get().playerNum);
    }
    // Cursors past the player count must stay without a cell and hidden, even after four picks.
    for (int player = Global::Get().playerNum; player < PlantControl::kPlayerMax; ++player) {
        EXPECT_EQ(plantControl->movePos[player], kNoCell);
        EXPECT_FALSE(Cursor(player).IsVisible());
    }
}

// A count out of 1 .. 3 is clamped, so the turn never reaches a fourth cursor.
INSTANTIATE_TEST_SUITE_P(PlayerCounts, PlantCursorTurnTest,
                         ::testing::Values(TurnCase{1, {0, 0, 0, 0}}, TurnCase{2, {0, 1, 0, 1}},
                                           TurnCase{3, {0, 1, 2, 0}}, TurnCase{0, {0, 0, 0, 0}},
                                           TurnCase{7, {0, 1, 2, 0}}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so each case must keep its own written value.
                             return "Written" + std::to_string(info.param.written);
                         });

TEST_F(PlantCursorPickTest, RefusedPicksLeaveEveryCursorAndTheTurnAlone) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    constexpr Vector2i kTarget{4, 2};
    const std::vector<Case> cases = {
        {"empty cell", [] {}},
        {"tombstone",
         [&] {
             plantControl->CreateTombstone({4.0f, 2.0f});
         }},
        {"tombstone over a plant",
         [&] {
             PlantAt(kTarget);
             // Set straight on the cell, so that plant and tombstone share it.
             Cell(kTarget).tombstone = tombstoneNode->CreateChild<Tombstone>();
         }},
        {"canMove off: CanMove() false",
         [&] {
             // This replaces the lawn the loop has just built, so it has to run before PlantAt.
             plantControl->Init(Lawn({Ground({4, 2, 4, 2}, 0.0f, false)}));
             PlantAt(kTarget);
         }},
        {"plant destroyed this frame", [&] { PlantAt(kTarget)->Destroy(); }},
        {"a packet is chosen",
         [&] {
             PlantAt(kTarget);
             Choose(Packet(kPlant));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new lawn for each case drops the plants and tombstones of the one before.
        plantControl->Init(Lawn());
        Players(2);
        c.arrange();
        Pick(kTarget);
        for (int player = 0; player < PlantControl::kPlayerMax; ++player) {
            EXPECT_EQ(plantControl->movePos[player], kNoCell);
            EXPECT_EQ(plantControl->moveCell[player], nullptr);
            EXPECT_FALSE(Cursor(player).IsVisible());
        }
        EXPECT_EQ(plantControl->moveChangeId, 0);
        // Lets go of the packet that the last case chooses; in the other cases there is none to
        // drop.
        seedBank->PacketRelease();
    }
}

// The first two clicks go to cursors 0 and 1 and leave the turn at 2. Cursor 2 then tries both
// held cells, and neither refusal may pass the turn on.
TEST_F(PlantCursorPickTest, ACellHeldByAnyCursorCannotBePickedAgain) {
    Players(3);
    PlantAt({2, 2});
    PlantAt({6, 2});
    Pick({2, 2});
    Pick({6, 2});
    Pick({2, 2});
    Pick({6, 2});
    EXPECT_EQ(plantControl->movePos[0], (Vector2i{2, 2}));
    EXPECT_EQ(plantControl->movePos[1], (Vector2i{6, 2}));
    EXPECT_EQ(plantControl->movePos[2], kNoCell);
    EXPECT_EQ(plantControl->moveChangeId, 2);
}

TEST_F(PlantCursorPickTest, OnePlayersNextPickWaitsUntilTheCursorHasArrived) {
    PlantAt({2, 2});
    PlantAt({6, 2});
    Pick({2, 2});
    // The key moves movePos to {3, 2} at once, while the cursor's node still has most of the way
    // to glide.
    Keys({"D"});
    Pick({6, 2});
    EXPECT_EQ(plantControl->movePos[0], (Vector2i{3, 2})) << "still gliding: the pick is refused";
    // With one player the turn is 0 after a successful pick too, since (0 + 1) % 1 = 0; it is
    // movePos above that shows the refusal.
    EXPECT_EQ(plantControl->moveChangeId, 0);

    Step(60);
    Pick({6, 2});
    EXPECT_EQ(plantControl->movePos[0], (Vector2i{6, 2}));
    EXPECT_EQ(Cursor(0).GetGlobalPosition(), CursorPoint({6, 2}));
}

TEST_F(PlantCursorPickTest, ACursorArrivesOnAFractionalTarget) {
    // Cells 85.5 px wide on ground 12.3 px high: no cursor point is a whole pixel.
    auto background = Lawn({Ground({0, 0, 8, 4}, 12.3f)});
    background->gridSize = {85.5f, 95.0f};
    plantControl->Init(background);
    // x is 256 + 171 + 42.75 = 469.75, the middle of column 2.
    const Vector2 centre{256.0f + 2 * 85.5f + 42.75f, 80.0f + 2 * 95.0f + 30.0f};
    PlantAt({2, 2});
    PlantAt({6, 2});
    ClickAt(centre);
    ASSERT_EQ(plantControl->movePos[0], (Vector2i{2, 2}));
    Keys({"D"});
    Step(600);

    // Four columns are 342 px, which puts the click in column 6. It is accepted only if the cursor
    // counts as arrived although its target has a fraction.
    ClickAt(centre + Vector2{4 * 85.5f, 0.0f});
    EXPECT_EQ(plantControl->movePos[0], (Vector2i{6, 2}));
}

}  // namespace
}  // namespace cursortest
