/*
 * Two plants are planted, picked and carried in a full battle, with every action sent as an input
 * event through the scene tree. The click helpers turn a lawn cell or a packet button into a
 * canvas point, and Key presses and releases one key. The test then compares the lawn's final
 * state with the event log, which it reads back as one JSON object per line. The log has to be
 * detached from the tree before it is replaced and its file is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/InputEvent.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector2i;

constexpr const char* kPlantScene = "Test/Plant/Movable";

// The battle scene as the game builds it, played by two players through device input only:
// clicks on the seed bank and the lawn, and each player's keys.
class PlantCursorSceneTest : public BattleSceneFixture {
protected:
    // The packet names its plant by scene path, so the path must be registered before a battle
    // plants from it.
    PlantCursorSceneTest() {
        tree.GetScenes().Register(kPlantScene, [] { return std::make_unique<TestPlant>(); });
    }

    // The test plants from this one packet twice in a row, so coldTime is zero to leave no wait
    // between the two.
    static std::shared_ptr<BattleConfig> BattleWithAFreePacket() {
        std::shared_ptr<BattleConfig> battle = MakeBattle();
        auto packet = std::make_shared<PacketConfig>();
        packet->characterScene = kPlantScene;
        packet->itemNum = 0;
        packet->coldTime = 0.0f;
        battle->seedBank->packets = {packet};
        return battle;
    }

    // The pointer moves before the button goes down, and press and release fall in separate frames
    // so that each is seen by a step of its own.
    void ClickCanvas(Vector2 at) {
        tree.PushInputEvent(engine::InputEvent::Motion(at));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, at));
        Step();
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, at));
        Step();
    }
    // A click on the middle of a lawn cell, seen through the battle's camera.
    void ClickCell(Vector2i cell) {
        const PlantControl& lawn = *Control()->plantControl;
        // Adding 0.5 aims at the middle of the cell: column 2 gives beginPos.x plus 2.5 cell
        // widths.
        const Vector2 centre = lawn.beginPos + Vector2{(cell.x + 0.5f) * lawn.gridSize.x,
                                                       (cell.y + 0.5f) * lawn.gridSize.y};
        ClickCanvas(tree.GetCanvasTransform().Xform(centre));
    }
    // A failed assert leaves this helper but not the calling test, which would go on without the
    // click.
    void ClickPacket() {
        auto* packet =
            dynamic_cast<BattlePacket*>(Control()->seedBank->packetContainer->GetChild(0));
        ASSERT_NE(packet, nullptr);
        ClickCanvas(packet->button->GetGlobalRect().Center());
    }
    void Key(const std::string& key) {
        tree.PushInputEvent(engine::InputEvent::KeyEvent(key, true));
        Step();
        tree.PushInputEvent(engine::InputEvent::KeyEvent(key, false));
        Step();
    }

    std::vector<nlohmann::json> Events(const std::string& file, const std::string& name) {
        std::ifstream in(file);
        std::vector<nlohmann::json> found;
        for (std::string line; std::getline(in, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            // A line without an "event" field yields null here, which equals no name, so it is
            // skipped.
            if (entry["event"] == name)
                found.push_back(entry);
        }
        return found;
    }
};

TEST_F(PlantCursorSceneTest, TwoPlayersPlantPickAndCarryTwoPlantsWithTheirOwnKeys) {
    const std::string file = userDir.File("run.jsonl");
    engine::EventLog log;
    ASSERT_TRUE(log.Open(file));
    tree.SetEventLog(&log);
    Global::Get().playerNum = 2;
    StartBattle(BattleWithAFreePacket());
    SkipOpening();

    ClickPacket();
    ClickCell({2, 1});
    ClickPacket();
    ClickCell({2, 3});
    // The cells are now occupied and no packet is chosen, so these clicks pick: player 0 takes {2,
    // 1} and player 1 takes {2, 3}.
    ClickCell({2, 1});
    ClickCell({2, 3});
    // Key runs two frames, far fewer than a glide needs, so the second D also shows that a step,
    // unlike a pick, need not wait for arrival.
    Key("D");
    Key("D");
    Key("Up");
    Key("Left");
    Step(60);
    // The tree must stop pointing at the log before the log is replaced.
    tree.SetEventLog(nullptr);
    log = engine::EventLog();

    const PlantControl& lawn = *Control()->plantControl;
    EXPECT_EQ(lawn.movePos[0], (Vector2i{4, 1}));
    EXPECT_EQ(lawn.movePos[1], (Vector2i{1, 2}));
    BattleCharacter* first = PlantGridCell::Live(lawn.grid[4][1].character);
    BattleCharacter* second = PlantGridCell::Live(lawn.grid[1][2].character);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->gridPos, (Vector2i{4, 1}));
    EXPECT_EQ(second->gridPos, (Vector2i{1, 2}));
    EXPECT_TRUE(lawn.mowerNode[0]->HasArrived(lawn.GetCellGroundPoint({4, 1})));
    EXPECT_NEAR(second->GetGlobalPosition().x, lawn.GetCellGroundPoint({1, 2}).x, 0.5f);

    EXPECT_EQ(Events(file, "plant").size(), 2u);
    const std::vector<nlohmann::json> moves = Events(file, "move");
    // The loop below indexes expected by the number of moves, so a different count has to stop the
    // test here.
    ASSERT_EQ(moves.size(), 4u);
    // A brace list made up of pairs that start with a string becomes a JSON object, while {2, 1}
    // stays an array.
    const std::vector<nlohmann::json> expected = {
        {{"player", 0}, {"from", {2, 1}}, {"to", {3, 1}}},
        {{"player", 0}, {"from", {3, 1}}, {"to", {4, 1}}},
        {{"player", 1}, {"from", {2, 3}}, {"to", {2, 2}}},
        {{"player", 1}, {"from", {2, 2}}, {"to", {1, 2}}},
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        for (const char* field : {"player", "from", "to"})
            EXPECT_EQ(moves[i][field], expected[i][field]) << "move " << i << " " << field;
    }
}

}  // namespace
