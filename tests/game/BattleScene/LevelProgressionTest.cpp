#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/InputEvent.h"
#include "game/Battle/BattleSun/BattleSun.h"
#include "game/Component/General/FireConponent/FireConponent.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

// Every level of the level choice, played at difficulty 1 the plain way a new player would:
// collect every sun, and plant the bank's cheapest shooter on the first free cell, column by
// column from the left, whenever the sun and the cooldown allow. That must win; planting
// nothing must lose. A level joins these cases by being on the level choice's list.
namespace {

constexpr const char* kLevelList = LD_SOURCE_DIR "/data/Assets/Config/Level/LevelChooseList.json";
constexpr const char* kDataSource = LD_SOURCE_DIR "/data/";
// Fifteen minutes of game time: a shipped level that lasts longer counts as stuck.
constexpr double kTimeCap = 900.0;
// The player looks at the field every this many frames.
constexpr int kLookFrames = 6;

enum class Strategy { Plain, NoPlants };

struct LevelPlay {
    std::string level;
    Strategy strategy;
};

// A failing case names its level and strategy instead of dumping bytes.
void PrintTo(const LevelPlay& play, std::ostream* out) {
    *out << play.level << (play.strategy == Strategy::Plain ? ", plain shooters" : ", no plants");
}

std::string BattleOfCard(const std::string& card) {
    std::ifstream in(kDataSource + card);
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    if (!config.is_object() || !config["battle"].is_string())
        return card;
    return config["battle"].get<std::string>();
}

// One case per listed level and strategy; a broken list gives one case that fails on it.
std::vector<LevelPlay> ListedPlays() {
    std::ifstream in(kLevelList);
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    std::vector<LevelPlay> plays;
    if (!list.is_array())
        return {{"(no level list)", Strategy::Plain}};
    for (const nlohmann::json& card : list) {
        const std::string battle = card.is_string() ? BattleOfCard(card.get<std::string>()) : "";
        for (Strategy strategy : {Strategy::Plain, Strategy::NoPlants})
            plays.push_back({battle, strategy});
    }
    return plays;
}

std::string PlayName(const testing::TestParamInfo<LevelPlay>& info) {
    std::string name;
    for (char c : std::filesystem::path(info.param.level).stem().string()) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    name += info.param.strategy == Strategy::Plain ? "_Plain" : "_NoPlants";
    return std::to_string(info.index / 2) + "_" + name;
}

class LevelProgressionTest : public BattleSceneFixture,
                             public testing::WithParamInterface<LevelPlay> {
protected:
    void SetUp() override {
        std::shared_ptr<BattleConfig> level =
            services->Resources().Load<BattleConfig>(GetParam().level);
        ASSERT_NE(level, nullptr) << GetParam().level;
        Battle().battleDifficult = 1;
        Battle().debuff.clear();
        StartBattle(level);
        SkipOpening();
    }

    bool Shoots(const PacketConfig& packet) {
        std::unique_ptr<engine::Node> plant = tree.GetScenes().Instantiate(packet.characterScene);
        bool shoots = false;
        if (plant)
            plant->ForEachChild([&shoots](engine::Node* child) {
                shoots = shoots || dynamic_cast<FireConponent*>(child);
            });
        return shoots;
    }
    // The cheapest sun-paid shooter, the first in bank order among equals.
    BattlePacket* CheapestShooter() {
        std::vector<BattlePacket*> packets;
        PacketsBelow(*Control()->seedBank, packets);
        BattlePacket* cheapest = nullptr;
        for (BattlePacket* packet : packets) {
            if (!packet->config || packet->itemType != PacketConfig::ITEMTYPE::SUN)
                continue;
            if ((!cheapest || packet->itemNum < cheapest->itemNum) && Shoots(*packet->config))
                cheapest = packet;
        }
        return cheapest;
    }

    engine::Vector2 OnScreen(engine::Vector2 world) const {
        return tree.GetCanvasTransform().Xform(world);
    }
    void CollectSuns() {
        std::vector<engine::Vector2> suns;
        Control()->sunControl->ForEachChild([&suns](engine::Node* child) {
            auto* sun = dynamic_cast<BattleSun*>(child);
            if (sun && sun->IsVisibleInTree() && sun->aliveTime <= 0.0f && !sun->IsCollected())
                suns.push_back(sun->GetGlobalPosition());
        });
        for (engine::Vector2 sun : suns)
            Click(OnScreen(sun));
    }
    // The first free cell, column by column from the left.
    bool FreeCell(engine::Vector2i& found) {
        const engine::Vector2i grid = Control()->battleConfig->level->background->gridNum;
        for (int column = 0; column < grid.x; ++column) {
            for (int row = 0; row < grid.y; ++row) {
                found = {column, row};
                if (Battle().GetGridCell(found).CheckEmpty())
                    return true;
            }
        }
        return false;
    }
    void PlantShooter(BattlePacket& shooter) {
        engine::Vector2i cell;
        if (!shooter.IsUsable() || !FreeCell(cell))
            return;
        Click(shooter.GetGlobalRect().Center());
        Click(OnScreen(Battle().GetCellPos(cell)));
    }
    bool Ended() const { return Level()->arwardCreate || Control()->IsFailed(); }

    void Play(BattlePacket* shooter) {
        const double start = tree.GetTime();
        while (!Ended() && tree.GetTime() < start + kTimeCap) {
            if (shooter) {
                CollectSuns();
                PlantShooter(*shooter);
            }
            Step(kLookFrames);
        }
    }
};

TEST_P(LevelProgressionTest, PlainShootersWinAndNoPlantsLose) {
    if (GetParam().strategy == Strategy::NoPlants) {
        Play(nullptr);
        EXPECT_TRUE(Control()->IsFailed()) << "planting nothing did not lose";
        EXPECT_FALSE(Level()->arwardCreate);
        return;
    }
    BattlePacket* shooter = CheapestShooter();
    ASSERT_NE(shooter, nullptr) << "the bank has no shooter paid with sun";
    Play(shooter);
    EXPECT_TRUE(Level()->arwardCreate)
        << (Control()->IsFailed() ? "lost" : "neither won nor lost") << " after "
        << tree.GetTime() - battleStartTime << " s with " << Battle().GetPlantNum()
        << " plants standing";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelProgressionTest, testing::ValuesIn(ListedPlays()),
                         PlayName);

}  // namespace
