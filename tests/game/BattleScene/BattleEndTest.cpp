/*
 * Covers the ways a battle ends or halts: defeat through the fail area, the win with its saved
 * flags and falling award, and the pause menu. A test starts a battle through the fixture, skips
 * the opening, then provokes the ending with a zombie in the fail area, a direct AwardCreate call
 * or the finalCheck flag. Results are read from the scene tree, the save manager, the run log and
 * captured error output. Dialog scenes are registered per test, which lets a test choose between a
 * working dialog and one that cannot be built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Area2D.h"
#include "engine/core/EventLog.h"
#include "engine/core/RectangleShape.h"
#include "game/Battle/BattleAward/BattleAward.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

// A zombie with the overlap area the fail area looks for.
class AreaZombie : public TestZombie {
public:
    AreaZombie() {
        CreateChild<engine::Area2D>("BodyArea")
            ->CreateShape<engine::RectangleShape>(engine::Vector2{20.0f, 20.0f});
    }
};

class BattleEndTest : public BattleSceneFixture {
protected:
    static constexpr engine::Vector2 kInFailArea{200.0f, 300.0f};
    static constexpr engine::Vector2 kOnLawn{600.0f, 300.0f};

    // The default argument is evaluated anew at each call, so two calls without an argument do not
    // share a config.
    void StartRunningBattle(std::shared_ptr<BattleConfig> battle = MakeBattle()) {
        StartBattle(std::move(battle));
        SkipOpening();
    }
    // The award under the level control, or null.
    BattleAward* Award() const {
        // The visit has no early exit, so with several awards the last one visited would be
        // returned.
        BattleAward* found = nullptr;
        Level()->ForEachChild([&found](engine::Node* child) {
            if (auto* award = dynamic_cast<BattleAward*>(child))
                found = award;
        });
        return found;
    }
    // Only the save key is filled in, as it is the part that ends up as a flag in the save and as
    // a name in the run log.
    static std::shared_ptr<LevelDebuffConfig> Debuff(const std::string& saveKey) {
        auto debuff = std::make_shared<LevelDebuffConfig>();
        debuff->saveKey = saveKey;
        return debuff;
    }
    // The scene builds nothing, as if its dialog had never been made.
    void RemoveScene(const char* scene) {
        // A null pointer from the factory stands for a scene that failed to build; the path itself
        // is registered.
        tree.GetScenes().Register(scene, [] { return std::unique_ptr<engine::Node>(); });
    }
    void RegisterFailDialog() {
        tree.GetScenes().Register(BattleControl::kFailDialogScene, [] {
            auto dialog = std::make_unique<engine::Control>();
            dialog->SetName("FailDialog");
            return dialog;
        });
    }
    std::size_t FailDialogs() const {
        std::size_t count = 0;
        Control()->frontUILayer->ForEachChild(
            [&count](engine::Node* child) { count += child->GetName() == "FailDialog" ? 1 : 0; });
        return count;
    }
};

TEST_F(BattleEndTest, OnlyAZombieOfTheOtherCampInTheFailAreaLoses) {
    RemoveScene(BattleControl::kFailDialogScene);
    StartRunningBattle();
    // The zombie is charmed out on the lawn and moved afterwards, so it is not in the fail area at
    // any step while it still belongs to the enemy camp.
    auto* charmed = AddCharacter<AreaZombie>(kOnLawn);
    charmed->Charm();
    charmed->SetGlobalPosition(kInFailArea);
    AddCharacter<TestPlant>(kInFailArea);
    Step(2);
    EXPECT_FALSE(tree.IsPaused());
    EXPECT_FALSE(Control()->IsFailed());

    testing::internal::CaptureStderr();
    // Same class and same place as the charmed one, so the camp is the one difference that turns
    // this into a defeat.
    AddCharacter<AreaZombie>(kInFailArea);
    Step(2);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(tree.IsPaused());
    EXPECT_TRUE(Control()->IsFailed());
    // Without its dialog scene the defeat is reported and still pauses.
    EXPECT_NE(messages.find(BattleControl::kFailDialogScene), std::string::npos);
}

TEST_F(BattleEndTest, DefeatComesOncePerBattle) {
    RegisterFailDialog();
    StartRunningBattle();
    AddCharacter<AreaZombie>(kInFailArea);
    // Two zombies stand in the area during the same steps, so the defeat could be set off twice;
    // one dialog must come of it.
    AddCharacter<AreaZombie>(kInFailArea);
    Step(2);
    EXPECT_TRUE(tree.IsPaused());
    ASSERT_EQ(FailDialogs(), 1u);
    engine::Node* dialog = nullptr;
    // Keeps the last child visited, which the cast below takes to be the dialog counted above.
    Control()->frontUILayer->ForEachChild([&dialog](engine::Node* child) { dialog = child; });
    EXPECT_EQ(static_cast<engine::Control*>(dialog)->GetGlobalPosition(),
              BattleControl::kDialogPos);
    // A direct call after the defeat goes past the area check, so this shows that BattleFail
    // itself refuses a repeat.
    Control()->BattleFail();
    EXPECT_EQ(FailDialogs(), 1u);
}

TEST_F(BattleEndTest, NoDefeatAfterTheWin) {
    RegisterFailDialog();
    StartRunningBattle();
    // No target is on the lawn, so the final check is met at once and one step is enough for the
    // win.
    Level()->finalCheck = true;
    Step();
    ASSERT_TRUE(Level()->arwardCreate);
    // One that was never counted, so the win did not clear it.
    auto* straggler = AddCharacter<AreaZombie>(kInFailArea);
    straggler->instance->canRecordNum = false;
    Step(2);
    EXPECT_FALSE(tree.IsPaused());
    EXPECT_EQ(FailDialogs(), 0u);
}

// The three difficulty flags start as Normal false, Difficult false, Nightmare true. A win at
// difficulty 2 turns Difficult on and leaves Normal off, and Nightmare stays on because a win does
// not clear flags earned before. Difficulty 4 matches none of the three: no difficulty flag
// changes and the award is empty, yet the debuff flag is still written.
TEST_F(BattleEndTest, WinWritesTheDifficultyAndDebuffFlags) {
    struct Case {
        int difficulty;
        std::vector<std::string> debuffs;
        std::map<std::string, bool> flags;
        std::string award;
    };
    const std::vector<Case> cases = {
        {1, {}, {{"Normal", true}, {"Difficult", false}, {"Nightmare", true}}, "award1"},
        {2,
         {"Fog", "Speed"},
         {{"Normal", false},
          {"Difficult", true},
          {"Nightmare", true},
          {"Fog", true},
          {"Speed", true}},
         "award2"},
        {3,
         {"Fog"},
         {{"Normal", false}, {"Difficult", false}, {"Nightmare", true}, {"Fog", true}},
         "award3"},
        {4,
         {"Fog"},
         {{"Normal", false}, {"Difficult", false}, {"Nightmare", true}, {"Fog", true}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Rows must not inherit state: row 3 expects no Speed flag, which holds only if the
        // debuffs pushed for row 2 are gone.
        Restart();
        RegisterGameScenes(tree.GetScenes());
        Global::Get().gamePath = userDir.Path().string();
        // A reference into the manager's own data, so the assignment below sets the flags the win
        // will start from.
        GameSaveManager::SaveLevel& before = GameSaveManager::Get().GetSaveLevel("SceneTestLevel");
        before = {{"Normal", false}, {"Difficult", false}, {"Nightmare", true}};
        auto battle = MakeBattle();
        battle->level->difficult1Award = "award1";
        battle->level->difficult2Award = "award2";
        battle->level->difficult3Award = "award3";
        Battle().battleDifficult = c.difficulty;
        for (const std::string& key : c.debuffs)
            Battle().debuff.push_back(Debuff(key));
        StartRunningBattle(battle);
        testing::internal::CaptureStderr();
        Level()->AwardCreate();
        testing::internal::GetCapturedStderr();

        EXPECT_TRUE(Level()->arwardCreate);
        const GameSaveManager::SaveLevel& saved =
            GameSaveManager::Get().GetSaveLevel("SceneTestLevel");
        // Compares the whole set, so a flag too many fails the row just as a missing one does.
        EXPECT_EQ(saved, (GameSaveManager::SaveLevel(c.flags.begin(), c.flags.end())));
        // An award node is expected for difficulty 4 as well; only its award name is empty there.
        ASSERT_NE(Award(), nullptr);
        EXPECT_EQ(Award()->award, c.award);
        // Written to the file, as the next start of the game reads it.
        Restart();
        EXPECT_EQ(GameSaveManager::Get().GetSaveLevel("SceneTestLevel"),
                  (GameSaveManager::SaveLevel(c.flags.begin(), c.flags.end())));
        tree.SetCurrentSceneNow(nullptr);
    }
}

TEST_F(BattleEndTest, AwardFallsWhereTheLastTargetWasButWhollyOnTheScreen) {
    struct Case {
        const char* name;
        engine::Vector2 lastSeen;
        engine::Vector2 award;
    };
    // The camera rests at (510, 300) after the opening: the screen spans world x -15 to 1035.
    const engine::Vector2 reach =
        BattleAward::ReachHalfSize() +
        engine::Vector2{LevelControl::kAwardScreenMargin, LevelControl::kAwardScreenMargin};
    // Each axis is limited on its own: a target last seen at (1900, 200) gives x = 1035 - reach.x
    // and leaves y at 200. The position (0, 0) means that no target was seen; it is not pulled to
    // the nearest corner but replaced by (510, 250), which is the camera's x and 50 above its
    // centre.
    const std::vector<Case> cases = {
        {"seen", {700.0f, 420.0f}, {700.0f, 420.0f}},
        {"far right", {1900.0f, 200.0f}, {1035.0f - reach.x, 200.0f}},
        {"far left", {-300.0f, 200.0f}, {-15.0f + reach.x, 200.0f}},
        {"below the screen", {700.0f, 900.0f}, {700.0f, 600.0f - reach.y}},
        {"never seen", {0.0f, 0.0f}, {510.0f, 250.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle per row, so that the award found below belongs to this row and not to the
        // one before.
        StartRunningBattle();
        Level()->awardCreatePos = c.lastSeen;
        Level()->AwardCreate();
        ASSERT_NE(Award(), nullptr);
        const engine::Vector2 at = Award()->GetGlobalPosition();
        EXPECT_NEAR(at.x, c.award.x, 1e-3f);
        EXPECT_NEAR(at.y, c.award.y, 1e-3f);
        // All of it on the screen.
        EXPECT_GE(at.x - reach.x, -15.0f);
        EXPECT_LE(at.x + reach.x, 1035.0f);
        EXPECT_GE(at.y - reach.y, 0.0f);
        EXPECT_LE(at.y + reach.y, 600.0f);
    }
}

TEST_F(BattleEndTest, CollectingTheAwardShowsTheWinThenLeadsToTheLevelChoice) {
    StartRunningBattle();
    Level()->awardCreatePos = {900.0f, 450.0f};
    Level()->AwardCreate();
    BattleAward* award = Award();
    ASSERT_NE(award, nullptr);
    const engine::Vector2 fallen = award->GetGlobalPosition();
    Step(20);
    EXPECT_EQ(award->GetGlobalPosition(), fallen) << "it bobs in its drawing only";
    // Taken twice in a row, as by a double click; the single win sound shows that the second call
    // has no effect.
    award->Take();
    award->Take();
    EXPECT_EQ(Plays(BattleAward::kWinSound), 1);
    // The extra 0.05 seconds carries the clock past the end of the rise, so the position and scale
    // are read once they have settled at the camera's centre.
    StepTo(tree.GetTime() + BattleAward::kRiseTime + 0.05);
    EXPECT_NEAR(award->GetGlobalPosition().x, 510.0f, 0.5f);
    EXPECT_NEAR(award->GetGlobalPosition().y, 300.0f, 0.5f);
    EXPECT_NEAR(award->GetScale().x, BattleAward::kWinScale, 1e-3f);
    EXPECT_TRUE(award->IsBannerShown());
    // The rise alone must not leave the battle; the level choice follows after the banner has had
    // its time.
    EXPECT_EQ(tree.GetCurrentScenePath(), kScenePath);
    StepTo(tree.GetTime() + BattleAward::kBannerTime + 0.05);
    EXPECT_EQ(tree.GetCurrentScenePath(), BattleAward::kLevelChooseScene);
}

TEST_F(BattleEndTest, FinalCheckWaitsForTheLastTargetAndKeepsItsPlace) {
    StartRunningBattle();
    auto* zombie = AddCharacter(engine::Vector2{640.0f, 330.0f});
    // The plant is there to show that characters of the player's camp neither hold up the win nor
    // move the award's place.
    AddCharacter<TestPlant>(engine::Vector2{300.0f, 330.0f});
    Level()->finalCheck = true;
    Step(3);
    EXPECT_FALSE(Level()->arwardCreate);
    // The place is noted while the zombie is still alive, since it cannot be asked for a position
    // after it is freed. The award later falls at exactly this point, (640, 330).
    EXPECT_EQ(Level()->awardCreatePos, (engine::Vector2{640.0f, 330.0f}));
    zombie->QueueFree();
    Step(2);
    EXPECT_TRUE(Level()->arwardCreate);
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(Award()->GetGlobalPosition(), (engine::Vector2{640.0f, 330.0f}));
    EXPECT_EQ(Battle().GetPlantNum(), 1);
}

TEST_F(BattleEndTest, InvincibleZombiesDoNotKeepTheBattleGoing) {
    StartRunningBattle();
    // Held through a NodeRef because the win frees this zombie; a plain pointer could not be asked
    // afterwards whether the node still exists.
    const engine::NodeRef<TestZombie> invincible(AddCharacter(engine::Vector2{700.0f, 300.0f}));
    invincible->processMode = BattleCharacter::PROCESS::INVINCIBLE;
    Level()->finalCheck = true;
    Step(2);
    // The zombie is still on the lawn when the check runs, so the win shows that it is not counted
    // as a remaining target.
    EXPECT_TRUE(Level()->arwardCreate);
    EXPECT_FALSE(invincible.IsValid());
}

TEST_F(BattleEndTest, RunLogTellsTheStartTheWinTheSaveAndTheDefeat) {
    const std::string logFile = userDir.File("run.jsonl");
    engine::EventLog runLog;
    ASSERT_TRUE(runLog.Open(logFile));
    tree.SetEventLog(&runLog);
    Battle().battleDifficult = 2;
    Battle().debuff = {Debuff("Fog")};
    StartRunningBattle();
    Level()->AwardCreate();
    // Clears the debuff before the second battle, which is there to end in defeat and not in a
    // win.
    Battle().debuff.clear();
    StartRunningBattle();
    testing::internal::CaptureStderr();
    AddCharacter<AreaZombie>(kInFailArea);
    Step(2);
    testing::internal::GetCapturedStderr();
    // The tree was given a pointer to this local log, so it is detached before the log is replaced
    // and before the function ends.
    tree.SetEventLog(nullptr);
    // Assigning an empty log lets go of the old one before its file is read back below.
    runLog = engine::EventLog();

    std::ifstream in(logFile);
    std::vector<nlohmann::json> events;
    // The file holds one JSON object per line, so it is parsed line by line. Sound, scene and
    // dialog entries are dropped to leave the battle's own events: start, win and save of the
    // first battle, then start and defeat of the second.
    for (std::string line; std::getline(in, line);) {
        nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["event"] != "sound" && entry["event"] != "scene" && entry["event"] != "dialog")
            events.push_back(entry);
    }
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["event"], "battleStart");
    // The opening lasts eight seconds and the first battle begins at time zero, so its start is
    // logged at 8.0.
    EXPECT_NEAR(events[0]["time"].get<double>(), 8.0, 1e-6);
    EXPECT_EQ(events[1]["event"], "win");
    EXPECT_EQ(events[1]["difficulty"], 2);
    EXPECT_EQ(events[1]["debuffs"], nlohmann::json::array({"Fog"}));
    EXPECT_EQ(events[2]["event"], "save");
    EXPECT_EQ(events[2]["saveKey"], "SceneTestLevel");
    EXPECT_EQ(events[2]["flags"]["Difficult"], true);
    EXPECT_EQ(events[2]["flags"]["Fog"], true);
    EXPECT_EQ(events[3]["event"], "battleStart");
    EXPECT_EQ(events[4]["event"], "defeat");
}

TEST_F(BattleEndTest, MenuPausesUntilItsDialogCloses) {
    RemoveScene(BattleControl::kMenuDialogScene);
    StartRunningBattle();
    testing::internal::CaptureStderr();
    Control()->MenuButtonPressed();
    Control()->MenuButtonPressed();
    const std::string messages = testing::internal::GetCapturedStderr();
    // Without the dialog there is nothing to close, so no pause.
    EXPECT_FALSE(tree.IsPaused());
    // The first and the last place of the path in the messages are the same, so two presses
    // reported the lost dialog once. Both searches would also agree on finding nothing, which the
    // next expectation rules out.
    EXPECT_EQ(messages.find(BattleControl::kMenuDialogScene),
              messages.rfind(BattleControl::kMenuDialogScene));
    EXPECT_NE(messages.find(BattleControl::kMenuDialogScene), std::string::npos);

    // Registering the same path again replaces the empty factory, so a later press works although
    // earlier ones failed.
    tree.GetScenes().Register(BattleControl::kMenuDialogScene,
                              [] { return std::make_unique<MenuDialogBattle>(); });
    Control()->MenuButtonPressed();
    EXPECT_TRUE(tree.IsPaused());
    auto* menu =
        dynamic_cast<MenuDialogBattle*>(Control()->dialogLayer->FindChild("MenuDialogBattle"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetGlobalPosition(), BattleControl::kDialogPos);
    // The dialog must go on processing while the tree is paused, or the player could not close it
    // to end the pause.
    EXPECT_TRUE(menu->CanProcess());
    menu->close.Emit();
    EXPECT_FALSE(tree.IsPaused());
}

}  // namespace
