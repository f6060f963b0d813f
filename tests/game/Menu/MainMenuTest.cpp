/*
 * Drives the main menu through MenuFixture and reads the outcome from the scene tree: the current
 * scene path, the pause and quit flags, the sounds heard and the number of disabled buttons. A
 * test opens the scene, steps one frame and then looks or clicks. Starting a game is checked frame
 * by frame because it is a timed sequence, while the dialogs are checked by the state they leave
 * once closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/BaseButton.h"
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"
#include "game/GUI/MainMenu/MainMenu.h"
#include "skeleton/SkeletonSprite.h"
#include "tests/game/Menu/MenuFixture.h"

namespace {

// The expected count of 7 in the tests is the length of this list, so the two must change
// together. A name here has to belong to a BaseButton in the open scene, because Button()
// dereferences what it finds.
constexpr const char* kButtons[] = {"HelpTextureButton", "OptionTextureButton", "QuitTextureButton",
                                    "WoodFileButton",    "FireNormalButton",    "HeroModeButton",
                                    "RogueModeButton"};

class MainMenuTest : public MenuFixture {
protected:
    // Usable only while the main menu is the current scene; after a change the cast gives null.
    MainMenu& Menu() { return *dynamic_cast<MainMenu*>(tree.GetCurrentScene()); }
    engine::BaseButton& Button(const char* name) { return *Find<engine::BaseButton>(name); }
    int DisabledButtons() {
        int disabled = 0;
        for (const char* name : kButtons)
            disabled += Button(name).IsDisabled();
        return disabled;
    }
};

TEST_F(MainMenuTest, ReadyPlaysTheMusicAndSetsTheSceneryGoing) {
    Open(MainMenu::kScenePath);
    StepFrames(1);
    ASSERT_NE(FindSound(MainMenu::kMusic), nullptr);
    auto* hand = Find<skeleton::SkeletonSprite>("ZombieHandSprite");
    auto* cloud = Find<skeleton::SkeletonSprite>("CloudSprite");
    ASSERT_TRUE(hand && hand->GetAnimationState()) << "the generated skeletons load";
    ASSERT_TRUE(cloud && cloud->GetAnimationState());
    // The hand has its clip set but is held still at time scale 0; pressing the start button later
    // sets it to 1.
    EXPECT_EQ(hand->GetAnimationState()->timeScale, 0.0f);
    EXPECT_EQ(hand->GetAnimationState()->GetCurrent(0)->AnimationName(), "default");
    EXPECT_FLOAT_EQ(cloud->GetAnimationState()->timeScale, MainMenu::kSceneryTimeScale);
    // Only the prefix is checked, so the menu may pick among several cloud clips.
    EXPECT_TRUE(cloud->GetAnimationState()->GetCurrent(0)->AnimationName().starts_with("Cloud"));
}

TEST_F(MainMenuTest, TheTitleDrawsAboveTheClouds) {
    Open(MainMenu::kScenePath);
    StepFrames(1);
    auto* title = Find<engine::CanvasItem>("TitleSprite");
    auto* cloud = Find<engine::CanvasItem>("CloudSprite");
    ASSERT_TRUE(title && cloud);
    // Sibling indices can be compared only under one parent, so this must hold before the last
    // check means anything.
    ASSERT_EQ(title->GetParent(), cloud->GetParent());
    EXPECT_EQ(title->GetCanvasLayerIndex(), cloud->GetCanvasLayerIndex());
    EXPECT_GE(title->GetEffectiveZ(), cloud->GetEffectiveZ());
    // Equal z: the later sibling draws on top.
    EXPECT_GT(title->GetIndex(), cloud->GetIndex());
}

// The start sequence at fixed steps, also when the battle before was left sped up.
class MainMenuStartTest : public MainMenuTest, public ::testing::WithParamInterface<double> {};

TEST_P(MainMenuStartTest, PlaysItsSoundsAndChangesSceneAtFourAndAHalfSeconds) {
    tree.SetTimeScale(GetParam());
    // Uses the tree's own scene change instead of Open, because resetting the time scale is part
    // of what is tested.
    ASSERT_TRUE(tree.ChangeSceneToPath(MainMenu::kScenePath));
    StepFrames(1);
    ASSERT_EQ(tree.GetCurrentScenePath(), MainMenu::kScenePath);
    EXPECT_EQ(tree.GetTimeScale(), 1.0) << "a scene change resets the time scale";

    Click(Button("FireNormalButton"));
    ASSERT_NE(FindSound(MainMenu::kLoseSound), nullptr);
    EXPECT_NEAR(FindSound(MainMenu::kLoseSound)->time, tree.GetTime(), 1e-9) << "at once";
    // The waits count from the frame after the click's: 1.5 s is 90 frames, 4.5 s is 270.
    const double start = tree.GetTime();
    EXPECT_EQ(DisabledButtons(), 7);
    EXPECT_TRUE(Menu().IsChoosing());
    EXPECT_EQ(Find<skeleton::SkeletonSprite>("ZombieHandSprite")->GetAnimationState()->timeScale,
              1.0f);

    StepFrames(60);
    // The button is disabled by now, so the handler is called directly to reach the menu's own
    // guard against a second start.
    Menu().FireButtonPressed();
    EXPECT_EQ(CountSounds(MainMenu::kLoseSound), 1) << "a second press does nothing";
    // 60 + 29 = 89 frames, one short of the laugh; the next step is the 90th, at 1.5 s.
    StepFrames(29);
    EXPECT_EQ(FindSound(MainMenu::kEvilLaughSound), nullptr);
    StepFrames(1);
    ASSERT_NE(FindSound(MainMenu::kEvilLaughSound), nullptr);
    EXPECT_NEAR(FindSound(MainMenu::kEvilLaughSound)->time - start, 1.5, 1e-6);

    // 90 + 179 = 269 frames, so the scene must still be the menu; the 270th brings the change at
    // 4.5 s.
    StepFrames(179);
    EXPECT_EQ(tree.GetCurrentScenePath(), MainMenu::kScenePath);
    StepFrames(1);
    EXPECT_NEAR(tree.GetTime() - start, 4.5, 1e-6);
    EXPECT_EQ(tree.GetCurrentScenePath(), "Scene/LevelChoose/LevelChooseScene");
}

// At 1.5 the sequence would miss its frame counts if the speed of the last battle carried over.
INSTANTIATE_TEST_SUITE_P(TimeScales, MainMenuStartTest, ::testing::Values(1.0, 1.5));

TEST_F(MainMenuTest, OptionsPauseTheMenuAndClosingReenablesAllSevenButtons) {
    Open(MainMenu::kScenePath);
    StepFrames(1);
    Click(Button("OptionTextureButton"));
    EXPECT_TRUE(tree.IsPaused());
    EXPECT_EQ(DisabledButtons(), 7);
    auto* dialog = Find<MenuDialogMainMenu>("MenuDialogMainMenu");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGlobalPosition(), (engine::Vector2{525.0f, 300.0f}));

    Step(0.2);
    // The search starts at the dialog, so a BackButton elsewhere in the menu cannot be taken by
    // mistake.
    Click(*Find<engine::Control>("BackButton", dialog));
    EXPECT_FALSE(tree.IsPaused());
    EXPECT_EQ(DisabledButtons(), 0);
    EXPECT_EQ(Find<MenuDialogMainMenu>("MenuDialogMainMenu"), nullptr);
}

TEST_F(MainMenuTest, CancellingTheQuitDialogReturnsToTheIdleMenuAndConfirmingQuits) {
    Open(MainMenu::kScenePath);
    StepFrames(1);
    Click(Button("QuitTextureButton"));
    ASSERT_NE(Find("DialogBoxExitGame"), nullptr);
    Click(*Find<engine::Control>("FalseButton"));
    EXPECT_FALSE(tree.IsPaused());
    EXPECT_EQ(DisabledButtons(), 0);
    EXPECT_FALSE(tree.IsQuitRequested());

    // The dialog is opened a second time in the same scene, which also shows that the menu works
    // again after a cancel.
    Click(Button("QuitTextureButton"));
    Click(*Find<engine::Control>("TrueButton"));
    EXPECT_TRUE(tree.IsQuitRequested());
}

TEST_F(MainMenuTest, TheOtherButtonsDoNothing) {
    Open(MainMenu::kScenePath);
    StepFrames(1);
    for (const char* name :
         {"HelpTextureButton", "WoodFileButton", "HeroModeButton", "RogueModeButton"})
        Click(Button(name));
    EXPECT_FALSE(tree.IsPaused());
    // Not choosing means that no start sequence is under way, which the scene path alone would not
    // show this early.
    EXPECT_FALSE(Menu().IsChoosing());
    EXPECT_EQ(tree.GetCurrentScenePath(), MainMenu::kScenePath);
}

}  // namespace
