/*
 * Runs the level selection scene on small made-up level lists, and once on the shipped list. Win
 * flags go into the save data before the scene is built, and the tests then read back cups, finish
 * marks, arrow visibility and the page on show. Navigation goes through real clicks in most
 * places, with direct handler calls where a button is hidden or only the paging matters. The
 * player count is shared through the Global singleton.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GUI/LevelChoose/FireNormalLevelChoose/FireNormalLevelChoose.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/Global/Global.h"
#include "tests/game/Menu/MenuFixture.h"

namespace {

// A level's save flags: won on Normal, Difficult, Nightmare.
struct Won {
    // With these defaults, {} stands for a level that has not been won at all.
    bool normal = false;
    bool difficult = false;
    bool nightmare = false;
};

class LevelChooseTest : public MenuFixture {
protected:
    // Builds one card per entry, saved under "Level0", "Level1" and so on, and opens the scene on
    // them. A second call in the same test reuses those keys, so it overwrites the earlier flags.
    FireNormalLevelChoose& OpenLevels(const std::vector<Won>& won) {
        std::vector<std::shared_ptr<LevelChooseConfig>> levels;
        for (std::size_t i = 0; i < won.size(); ++i) {
            auto card = std::make_shared<LevelChooseConfig>();
            card->battle = std::make_shared<BattleConfig>();
            card->battle->saveKey = "Level" + std::to_string(i);
            GameSaveManager::SaveLevel& save =
                GameSaveManager::Get().GetSaveLevel(card->battle->saveKey);
            save["Normal"] = won[i].normal;
            save["Difficult"] = won[i].difficult;
            save["Nightmare"] = won[i].nightmare;
            levels.push_back(std::move(card));
        }
        auto scene = std::make_unique<FireNormalLevelChoose>(std::move(levels));
        // Taken before the move, because the unique_ptr is empty afterwards. The scene object
        // itself stays at the same address.
        FireNormalLevelChoose& choose = *scene;
        Open(std::move(scene), std::string(FireNormalLevelChoose::kScenePath));
        StepFrames(1);
        return choose;
    }
    // The one finish mark shown, 0 for none.
    static int ShownMark(const FireNormalLevelChoose& choose) {
        // Returns -1 when more than one mark is visible: the second find turns the value to -1,
        // and a third leaves it there. Overlapping marks therefore cannot match an expected 0 to
        // 3.
        int shown = 0;
        for (int difficult = 1; difficult <= 3; ++difficult) {
            if (choose.GetFinishMark(difficult).IsVisible())
                shown = shown ? -1 : difficult;
        }
        return shown;
    }
    bool Visible(const char* name) { return Find<engine::CanvasItem>(name)->IsVisibleInTree(); }
};

// The mark shows the highest difficulty won, even when easier ones were skipped: a win on
// Difficult alone gives 2. Cups look at Normal only, which is won in the second, fourth and sixth
// cases, hence 3 of 6.
TEST_F(LevelChooseTest, SaveStatesGiveTheCupsAndTheBestFinishMark) {
    const struct {
        Won won;
        int mark;
    } cases[] = {
        {{}, 0},
        {{true, false, false}, 1},
        {{false, true, false}, 2},
        {{true, true, false}, 2},
        {{false, false, true}, 3},
        {{true, true, true}, 3},
    };
    std::vector<Won> won;
    for (const auto& c : cases)
        won.push_back(c.won);
    FireNormalLevelChoose& choose = OpenLevels(won);

    EXPECT_EQ(choose.GetCupLabel().GetText(), "3/6") << "cups count the levels won on Normal";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ShownMark(choose), cases[i].mark) << "level " << i;
        // Moves on to the next card, so the loop index and the level shown stay in step.
        choose.RightButtonPressed();
    }
}

TEST_F(LevelChooseTest, ArrowsShowOnlyWhereThereIsALevelToGoTo) {
    // A single level has no neighbour on either side, so both arrows are hidden.
    OpenLevels({{}});
    EXPECT_FALSE(Visible("LeftButton"));
    EXPECT_FALSE(Visible("RightButton"));

    // With three levels the scene starts at index 0 with only the right arrow. Two clicks lead to
    // index 2, the last, where only the left one remains.
    FireNormalLevelChoose& choose = OpenLevels({{}, {}, {}});
    EXPECT_FALSE(Visible("LeftButton"));
    EXPECT_TRUE(Visible("RightButton"));
    Click(*Find<engine::Control>("RightButton"));
    Click(*Find<engine::Control>("RightButton"));
    EXPECT_EQ(choose.index, 2);
    StepFrames(1);
    EXPECT_TRUE(Visible("LeftButton"));
    EXPECT_FALSE(Visible("RightButton"));
}

TEST_F(LevelChooseTest, BothArrowsStandBesideTheCard) {
    OpenLevels({{}, {}, {}});
    // One click reaches the middle of the three levels, where both arrows are in use.
    Click(*Find<engine::Control>("RightButton"));
    StepFrames(1);
    const engine::Rect2 card = Find<engine::Control>("LevelButton")->GetGlobalRect();
    const engine::Rect2 left = Find<engine::Control>("LeftButton")->GetGlobalRect();
    const engine::Rect2 right = Find<engine::Control>("RightButton")->GetGlobalRect();
    EXPECT_LT(left.End().x, card.position.x);
    EXPECT_GT(right.position.x, card.End().x);
    EXPECT_EQ(left.size, right.size);
}

TEST_F(LevelChooseTest, AnEmptyLevelListShowsAMessageInsteadOfACard) {
    FireNormalLevelChoose& choose = OpenLevels({});
    EXPECT_EQ(choose.GetCupLabel().GetText(), "0/0");
    EXPECT_TRUE(Visible("EmptyLabel"));
    EXPECT_FALSE(Visible("LevelButton"));
    EXPECT_FALSE(Visible("LeftButton"));
    EXPECT_FALSE(Visible("RightButton"));
    // The handlers are called directly because their buttons are hidden. With no level to act on,
    // neither may change the page or the index.
    choose.LevelButtonPressed();
    choose.RightButtonPressed();
    EXPECT_TRUE(Visible("LevelChooseNode"));
    EXPECT_EQ(choose.index, 0);
}

TEST_F(LevelChooseTest, PagesAndTheWayBack) {
    OpenLevels({{}});
    Click(*Find<engine::Control>("LevelButton"));
    EXPECT_TRUE(Visible("LevelOption"));
    EXPECT_FALSE(Visible("LevelChooseNode"));
    // The same BackButton acts by page: from the level options or the player options it returns to
    // the cards within the scene, and from the cards it leaves for the main menu.
    Click(*Find<engine::Control>("BackButton"));
    EXPECT_TRUE(Visible("LevelChooseNode"));

    Click(*Find<engine::Control>("OptionButton"));
    EXPECT_TRUE(Visible("OptionNode"));
    Click(*Find<engine::Control>("BackButton"));
    EXPECT_TRUE(Visible("LevelChooseNode"));
    EXPECT_EQ(tree.GetCurrentScenePath(), FireNormalLevelChoose::kScenePath);

    Click(*Find<engine::Control>("BackButton"));
    EXPECT_EQ(tree.GetCurrentScenePath(), "Scene/MainMenu/MainMenu");
}

TEST_F(LevelChooseTest, PlayerButtonsSetThePlayerCountOneAtATime) {
    // Set before the scene opens, so that the matching button is already pressed when it appears.
    Global::Get().playerNum = 2;
    OpenLevels({{}});
    const auto pressed = [this](const char* name) {
        return Find<engine::BaseButton>(name)->IsPressed();
    };
    EXPECT_TRUE(pressed("P2TextureButton"));
    Click(*Find<engine::Control>("OptionButton"));
    // The repeated 1 clicks a button that is already pressed, which must stay pressed and not
    // toggle off.
    for (int players : {3, 1, 1}) {
        const std::string name = "P" + std::to_string(players) + "TextureButton";
        Click(*Find<engine::Control>(name));
        EXPECT_EQ(Global::Get().playerNum, players);
        EXPECT_TRUE(pressed(name.c_str()));
        // Each bool counts as 0 or 1, so a sum of 1 means exactly one button is on.
        EXPECT_EQ(
            pressed("P1TextureButton") + pressed("P2TextureButton") + pressed("P3TextureButton"),
            1);
    }
}

TEST_F(LevelChooseTest, TheShippedSceneOffersTheListedLevelsGentlestFirst) {
    std::ifstream listFile(LD_SOURCE_DIR "/data/Assets/Config/Level/LevelChooseList.json");
    // The expected count comes from the list file, so adding a level there does not break the
    // test. The first entry and the number of debuffs are fixed below and would need updating.
    const std::size_t listed = nlohmann::json::parse(listFile).size();
    Open(FireNormalLevelChoose::kScenePath);
    StepFrames(1);
    auto* choose = dynamic_cast<FireNormalLevelChoose*>(tree.GetCurrentScene());
    ASSERT_NE(choose, nullptr);
    ASSERT_EQ(choose->levelList.size(), listed);
    EXPECT_EQ(choose->levelList[0]->battle->saveKey, "ShooterLawn");
    EXPECT_EQ(choose->GetCupLabel().GetText(), "0/" + std::to_string(listed));
    EXPECT_EQ(choose->GetLevelOption().GetDebuffButtons().size(), 4u);
}

}  // namespace
