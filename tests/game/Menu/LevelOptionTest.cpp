/*
 * Exercises the page where a difficulty and debuffs are picked before a battle. Debuff files and
 * their list are written to a temporary data folder, the page reads them as it opens, and Init
 * then applies the save flags of one level. Tests change those flags and call Init again to see
 * locks, marks and slots refresh. Later parts follow the choices into BattleManager, feed in
 * broken files and finally load the shipped debuffs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/BattleManager/BattleManager.h"
#include "game/Config/LevelEventBattleManagerConfig/LevelEventBattleManagerConfig.h"
#include "game/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "tests/game/Menu/MenuFixture.h"

namespace {

// Debuffs in a data folder of the test's own, listed in the order given.
class LevelOptionTest : public MenuFixture {
protected:
    // Uses the key as save key and name, and "About " plus the key as description, so a test can
    // tell which debuff it is looking at. The key goes into the JSON unescaped and must not
    // contain quotes or backslashes.
    static std::string Debuff(const std::string& key) {
        return R"({"type": "LevelDebuffConfig", "levelEvent": [], "saveKey": ")" + key +
               R"(", "debuffName": ")" + key + R"(", "texture": "", "describe": "About )" + key +
               R"("})";
    }

    // Members are initialised before this body runs, so the temporary folder and the level already
    // exist here. Resource errors are collected in messages for the tests to inspect.
    LevelOptionTest() {
        services->Resources().SetDataRoot(data.Path().string());
        services->Resources().SetErrorHandler(
            [this](const std::string& message) { messages.push_back(message); });
        level->saveKey = "Level";
        level->level->name = "The Level";
    }

    // Must run before OpenOption, which reads the list. An empty vector still writes a valid empty
    // array.
    void WriteDebuffs(const std::vector<std::string>& keys) {
        std::string list = "[";
        for (const std::string& key : keys) {
            data.Write("Debuff/" + key + ".json", Debuff(key));
            // The string holds just "[" before the first entry, so only later entries get a comma
            // in front. Keys A and B give ["Debuff/A.json", "Debuff/B.json"].
            list += (list.size() > 1 ? ", \"" : "\"") + ("Debuff/" + key + ".json") + "\"";
        }
        data.Write("List.json", list + "]");
    }

    // The page opens without a level; tests call Init afterwards to give it one.
    LevelOption& OpenOption() {
        auto scene = std::make_unique<LevelOption>("List.json");
        LevelOption& option = *scene;
        Open(std::move(scene), "Scene/Option");
        StepFrames(1);
        return option;
    }

    // Returns a reference into the save data, so assigning through it changes what the next Init
    // reads.
    GameSaveManager::SaveLevel& Save() { return GameSaveManager::Get().GetSaveLevel("Level"); }
    // One entry per slot in slot order, with "-" for an empty one, so gaps stay visible.
    static std::vector<std::string> SlotKeys(const LevelOption& option) {
        std::vector<std::string> keys;
        for (const ContainDebuffButton* slot : option.GetSlots())
            keys.push_back(slot->config ? slot->config->saveKey : "-");
        return keys;
    }
    static std::vector<std::string> OfferedKeys(const LevelOption& option) {
        std::vector<std::string> keys;
        for (const DebuffButton* button : option.GetDebuffButtons())
            keys.push_back(button->config->saveKey);
        return keys;
    }

    engine::TempDir data;
    std::vector<std::string> messages;
    // The battle test compares this pointer itself, so the page has to hand on this same object.
    std::shared_ptr<BattleConfig> level = std::make_shared<BattleConfig>();
};

// Difficulty 1 is open in each case. Difficulty 2 and the debuffs depend on a Normal win,
// difficulty 3 on a Difficult win alone: the last row has 3 open while 2 stays locked.
TEST_F(LevelOptionTest, DifficultiesAndDebuffsUnlockByWhatWasWon) {
    const struct {
        bool normal, difficult;
        bool difficult2Locked, difficult3Locked, debuffsLocked;
    } cases[] = {
        {false, false, true, true, true},
        {true, false, false, true, false},
        {true, true, false, false, false},
        {false, true, true, false, true},
    };
    WriteDebuffs({"Fog"});
    LevelOption& option = OpenOption();
    for (const auto& c : cases) {
        Save()["Normal"] = c.normal;
        Save()["Difficult"] = c.difficult;
        // The page is opened once and Init repeated, so locks set by one case must also be lifted
        // by the next.
        option.Init(level);
        EXPECT_FALSE(option.GetDifficultButton(1).IsDisabled());
        EXPECT_EQ(option.GetDifficultButton(2).IsDisabled(), c.difficult2Locked);
        EXPECT_EQ(option.GetDifficultButton(3).IsDisabled(), c.difficult3Locked);
        EXPECT_EQ(option.GetDebuffButtons()[0]->IsDisabled(), c.debuffsLocked);
    }
}

TEST_F(LevelOptionTest, OneDifficultyAtATimeLockedOnesStayOffAndAFreshPageStartsOnOne) {
    WriteDebuffs({});
    LevelOption& option = OpenOption();
    Save()["Normal"] = true;
    option.Init(level);
    // Lists the pressed difficulties, so that none or several at once would fail the checks as
    // well.
    const auto pressed = [&option] {
        std::vector<int> on;
        for (int d = 1; d <= 3; ++d) {
            if (option.GetDifficultButton(d).IsPressed())
                on.push_back(d);
        }
        return on;
    };
    EXPECT_THAT(pressed(), ::testing::ElementsAre(1));
    Click(option.GetDifficultButton(2));
    EXPECT_THAT(pressed(), ::testing::ElementsAre(2));
    Click(option.GetDifficultButton(2));
    EXPECT_THAT(pressed(), ::testing::ElementsAre(2)) << "pressing it again keeps it";
    // Only Normal has been won, so difficulty 3 is locked and the click must leave 2 selected.
    Click(option.GetDifficultButton(3));
    EXPECT_THAT(pressed(), ::testing::ElementsAre(2)) << "locked";

    option.Init(level);
    EXPECT_THAT(pressed(), ::testing::ElementsAre(1));
}

TEST_F(LevelOptionTest, SlotsTakeEachDebuffOnceInTheFirstEmptySlot) {
    // Four debuffs for three slots, so the last one finds no room.
    WriteDebuffs({"A", "B", "C", "D"});
    LevelOption& option = OpenOption();
    Save()["Normal"] = true;
    option.Init(level);
    const std::vector<DebuffButton*>& offered = option.GetDebuffButtons();
    ASSERT_EQ(offered.size(), 4u);

    Click(*offered[0]);
    Click(*offered[0]);
    EXPECT_THAT(SlotKeys(option), ::testing::ElementsAre("A", "-", "-"))
        << "a duplicate is ignored";
    Click(*offered[1]);
    Click(*offered[2]);
    Click(*offered[3]);
    EXPECT_THAT(SlotKeys(option), ::testing::ElementsAre("A", "B", "C")) << "all full: ignored";

    // Clicking a filled slot empties it and leaves the others where they are. D then goes into
    // that gap, giving A, D, C.
    Click(*option.GetSlots()[1]);
    EXPECT_THAT(SlotKeys(option), ::testing::ElementsAre("A", "-", "C"));
    EXPECT_TRUE(option.GetSlots()[1]->IsDisabled());
    Click(*offered[3]);
    EXPECT_THAT(SlotKeys(option), ::testing::ElementsAre("A", "D", "C"));

    // Init starts the page afresh, so choices from the previous visit are dropped.
    option.Init(level);
    EXPECT_THAT(SlotKeys(option), ::testing::ElementsAre("-", "-", "-"));
}

TEST_F(LevelOptionTest, MissingDebuffKeysAreWrittenFalseAndMarksShowTheFlags) {
    WriteDebuffs({"Won", "New"});
    LevelOption& option = OpenOption();
    Save()["Normal"] = true;
    // Only "Won" gets a flag; "New" is left out of the save so that Init has to add it.
    Save()["Won"] = true;
    option.Init(level);
    EXPECT_TRUE(option.GetDebuffButtons()[0]->IsFinishShown());
    EXPECT_FALSE(option.GetDebuffButtons()[1]->IsFinishShown());
    // Checked first because at() throws when the key is missing.
    ASSERT_TRUE(Save().contains("New"));
    EXPECT_FALSE(Save().at("New"));
}

TEST_F(LevelOptionTest, PointingAtADebuffDescribesItOrSaysWhatUnlocksIt) {
    WriteDebuffs({"Fog"});
    LevelOption& option = OpenOption();
    const auto point = [this, &option] {
        // The pointer first goes to a corner away from the button. The next motion then enters the
        // button anew, and the label is filled from the state after the latest Init.
        tree.PushInputEvent(engine::InputEvent::Motion({1.0f, 1.0f}));
        StepFrames(1);
        tree.PushInputEvent(
            engine::InputEvent::Motion(option.GetDebuffButtons()[0]->GetGlobalRect().Center()));
        StepFrames(1);
        return option.GetInformationLabel().GetText();
    };
    option.Init(level);
    EXPECT_TRUE(option.GetDebuffButtons()[0]->IsLocked());
    EXPECT_EQ(point(), "Clear Normal to unlock");
    Save()["Normal"] = true;
    option.Init(level);
    EXPECT_FALSE(option.GetDebuffButtons()[0]->IsLocked());
    EXPECT_EQ(point(), "About Fog");
}

TEST_F(LevelOptionTest, LockedDifficultiesLookLockedAndSayWhatUnlocksThem) {
    // No list is written here, since the difficulty buttons do not depend on debuffs.
    LevelOption& option = OpenOption();
    const auto point = [this, &option](int difficult) {
        tree.PushInputEvent(engine::InputEvent::Motion(
            option.GetDifficultButton(difficult).GetGlobalRect().Center()));
        StepFrames(1);
        return option.GetInformationLabel().GetText();
    };
    option.Init(level);
    EXPECT_FALSE(option.GetDifficultLock(1).IsLocked());
    EXPECT_TRUE(option.GetDifficultLock(2).IsLocked());
    EXPECT_TRUE(option.GetDifficultLock(2).IsVisible());
    EXPECT_TRUE(option.GetDifficultButton(2).IsDisabled());
    // A locked button is dimmed, seen here in its red component; unlocking brings it back to plain
    // white.
    EXPECT_LT(option.GetDifficultButton(2).GetModulate().r, 1.0f);
    EXPECT_EQ(point(2), "Clear Normal to unlock");
    // Each hint names the difficulty just below: Normal for 2, Difficult for 3.
    EXPECT_EQ(point(3), "Clear Difficult to unlock");
    Save()["Normal"] = true;
    option.Init(level);
    EXPECT_FALSE(option.GetDifficultLock(2).IsLocked());
    EXPECT_FALSE(option.GetDifficultLock(2).IsVisible());
    EXPECT_FALSE(option.GetDifficultButton(2).IsDisabled());
    EXPECT_EQ(option.GetDifficultButton(2).GetModulate(), (engine::Color{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(option.GetDifficultLock(3).IsLocked());
}

TEST_F(LevelOptionTest, ReadyHandsTheLevelDifficultyAndSlotsToTheBattle) {
    WriteDebuffs({"A", "B", "C"});
    LevelOption& option = OpenOption();
    Save()["Normal"] = true;
    option.Init(level);
    Click(option.GetDifficultButton(2));
    // Picking in the order 2, 0, 1 fills the slots with C, A, B. Clearing the middle slot leaves
    // C, -, B, so the battle should receive C and B with no placeholder for the gap.
    for (int i : {2, 0, 1})
        Click(*option.GetDebuffButtons()[i]);
    Click(*option.GetSlots()[1]);
    BattleManager& battle = BattleManager::Get();
    // Preset to a value other than the one chosen, so the 2 below can only come from pressing
    // ReadyButton.
    battle.battleDifficult = 3;

    Click(*Find<engine::Control>("ReadyButton"));

    EXPECT_EQ(battle.currentBattleConfig, level);
    EXPECT_EQ(battle.battleDifficult, 2);
    std::vector<std::string> debuffs;
    for (const auto& debuff : battle.debuff)
        debuffs.push_back(debuff->saveKey);
    EXPECT_THAT(debuffs, ::testing::ElementsAre("C", "B")) << "filled slots in slot order";
    EXPECT_EQ(tree.GetCurrentScenePath(), kBattleScene);
}

// A broken list or debuff file is reported, and what can be read is still offered.
struct BrokenCase {
    const char* name;
    // The content of List.json; an empty string means the file is not written at all.
    const char* list;
    std::vector<std::string> offered;
    // A part of the expected report, not its full wording.
    const char* message;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelOptionBrokenTest : public LevelOptionTest,
                              public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LevelOptionBrokenTest, ReportsAndOffersTheValidEntries) {
    const BrokenCase& c = GetParam();
    // The same four files exist in each case and only the list differs: one valid debuff, one with
    // a number where the name belongs, one that is not JSON and one of another resource type.
    data.Write("Good.json", Debuff("Good"));
    data.Write("Broken.json",
               R"({"type": "LevelDebuffConfig", "saveKey": "Broken", "debuffName": 3})");
    data.Write("NotJson.json", "{oops");
    data.Write("Level.json", R"({"type": "LevelChooseConfig", "image": ""})");
    if (*c.list)
        data.Write("List.json", c.list);
    ::testing::internal::CaptureStderr();
    LevelOption& option = OpenOption();
    // Stderr output joins the messages from the error handler, so a report is found whichever way
    // it was made. The capture has to start before the page opens, because the list is read then.
    messages.push_back(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(OfferedKeys(option), c.offered);
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr(c.message)));
    // Init must still work after a failed load and leave the slots empty.
    option.Init(level);
    EXPECT_THAT(SlotKeys(option), ::testing::Each("-"));
}

// Entries that cannot be used are dropped and the rest keep their order. In EntryNotAPath the 7 is
// reported by its position, [0], and Good is still offered.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelOptionBrokenTest,
    ::testing::Values(
        BrokenCase{"MissingList", "", {}, "List.json: the list is missing"},
        BrokenCase{"ListNotJson", "[\"Good.json\",", {}, "List.json: not valid JSON"},
        BrokenCase{"ListNotAnArray",
                   R"({"a": "Good.json"})",
                   {},
                   "List.json: expected an array of resource paths"},
        BrokenCase{"EntryNotAPath", R"([7, "Good.json"])", {"Good"}, "List.json: [0]"},
        BrokenCase{"MissingDebuff", R"(["Gone.json", "Good.json"])", {"Good"}, "Gone.json"},
        BrokenCase{"MalformedDebuff", R"(["NotJson.json", "Good.json"])", {"Good"}, "NotJson.json"},
        // Offered all the same: only the wrong field keeps its default.
        BrokenCase{"WrongTypedField",
                   R"(["Good.json", "Broken.json"])",
                   {"Good", "Broken"},
                   "Broken.json: debuffName"},
        BrokenCase{"WrongResourceType", R"(["Level.json", "Good.json"])", {"Good"}, "Level.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelOptionTest, ShippedDebuffsLoadWithTheirLevelEvents) {
    // Replaces the temporary folder set by the constructor, and has to come before the page is
    // built and opened. The page is made without a list name, so it uses its own default.
    services->Resources().SetDataRoot(kDataRoot);
    LevelOption& option = [this]() -> LevelOption& {
        auto scene = std::make_unique<LevelOption>();
        LevelOption& made = *scene;
        Open(std::move(scene), "Scene/Option");
        StepFrames(1);
        return made;
    }();
    EXPECT_THAT(messages, ::testing::IsEmpty());
    ASSERT_EQ(option.GetDebuffButtons().size(), 4u);
    for (const DebuffButton* button : option.GetDebuffButtons()) {
        const LevelDebuffConfig& debuff = *button->config;
        EXPECT_FALSE(debuff.debuffName.empty());
        EXPECT_FALSE(debuff.describe.empty());
        // Ends the test unless there is exactly one event, so reading element 0 below stays within
        // bounds.
        ASSERT_EQ(debuff.levelEvent.size(), 1u) << debuff.saveKey;
        EXPECT_NE(dynamic_cast<const LevelEventBattleManagerConfig*>(debuff.levelEvent[0].get()),
                  nullptr);
    }
}

}  // namespace
