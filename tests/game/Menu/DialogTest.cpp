/*
 * Opens the menu and battle dialogs over a paused scene and drives them with simulated mouse
 * input. The fixture adds a dialog as its opener would, then steps past the short delay before the
 * controls show the settings. From there the tests follow the effects outward: settings and
 * volumes written, sounds played, the close signal, scene changes, log lines and the quit request.
 * Parameterised suites cover slider drags, closing buttons and buttons that leave the scene, each
 * with its own case table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/CheckBox.h"
#include "engine/core/EventLog.h"
#include "engine/core/HSlider.h"
#include "game/AudioManager/AudioManager.h"
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail.h"
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"
#include "game/GameSettings/GameSettings.h"
#include "tests/game/Menu/MenuFixture.h"

namespace {

constexpr const char* kClick = MenuDialogBase::kClickSound;

class DialogTest : public MenuFixture {
protected:
    // Adds the dialog to the running scene as an opener does: paused, at the canvas centre.
    template <class T>
    T* OpenDialog() {
        // The pause comes before the dialog is added, so the dialog has to run its delay and
        // handle input in a paused tree.
        tree.SetPaused(true);
        auto* dialog = tree.GetCurrentScene()->AddChild(std::make_unique<T>());
        dialog->SetGlobalPosition({525.0f, 300.0f});
        return dialog;
    }
    // A point on the slider's track at a ratio of its width.
    static engine::Vector2 TrackPoint(const engine::HSlider& slider, float ratio) {
        // Ratio 0 is the left edge and 1 the right. A track 200 wide starting at x = 100 gives 160
        // for ratio 0.3.
        const engine::Rect2 rect = slider.GetGlobalRect();
        return {rect.position.x + rect.size.x * ratio, rect.Center().y};
    }
    // Presses at the first ratio, moves through the rest and releases at the last. The list must
    // not be empty, since the first and last entries are read unconditionally. The entire drag is
    // queued first and handled in one frame.
    void Drag(const engine::HSlider& slider, const std::vector<float>& ratios) {
        auto at = ratios.begin();
        // The pointer is moved onto the track before the button goes down there.
        tree.PushInputEvent(engine::InputEvent::Motion(TrackPoint(slider, *at)));
        tree.PushInputEvent(
            engine::InputEvent::Button(engine::MouseButton::Left, true, TrackPoint(slider, *at)));
        for (++at; at != ratios.end(); ++at)
            tree.PushInputEvent(engine::InputEvent::Motion(TrackPoint(slider, *at)));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false,
                                                       TrackPoint(slider, ratios.back())));
        StepFrames(1);
    }
};

TEST_F(DialogTest, OptionsShowTheSettingsATenthOfASecondAfterOpeningWhilePaused) {
    // The two volumes differ, as do the two flags, so a control wired to the wrong setting would
    // show up.
    AudioManager::Get().VolumSet("Music", 30.0);
    AudioManager::Get().VolumSet("Sfx", 70.0);
    services->Settings().SetFullScreen(true);
    services->Settings().SetKeepAspect(false);
    auto* dialog = OpenDialog<MenuDialogMainMenu>();
    auto* music = Find<engine::HSlider>("MusicHSlider", dialog);
    auto* sfx = Find<engine::HSlider>("SfxHSlider", dialog);
    auto* fullScreen = Find<engine::CheckBox>("FullScreenCheckBox", dialog);
    auto* keepAspect = Find<engine::CheckBox>("3DAccelerationCheckBox", dialog);
    ASSERT_TRUE(music && sfx && fullScreen && keepAspect);

    // Five frames fall short of the 0.1 s delay and the sixth reaches it. Until then the slider
    // reads 0, although the opening sound has already played.
    StepFrames(5);
    EXPECT_EQ(music->GetValue(), 0.0) << "not before 0.1 s";
    EXPECT_EQ(CountSounds(MenuDialogBase::kOpenSound), 1);
    StepFrames(1);
    EXPECT_TRUE(tree.IsPaused());
    EXPECT_EQ(music->GetValue(), 30.0);
    EXPECT_EQ(sfx->GetValue(), 70.0);
    EXPECT_TRUE(fullScreen->IsPressed());
    EXPECT_FALSE(keepAspect->IsPressed());
}

// One slider drag: the ratios visited, then the number of settings changes and the final volume
// expected. Ratios map to volumes in percent, so 0.8 gives 80.
struct DragCase {
    const char* name;
    std::vector<float> ratios;
    int writes;
    double volume;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogDragTest : public DialogTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DialogDragTest, WritesTheVolumeOnlyWhenTheDragEndsChanged) {
    const DragCase& c = GetParam();
    AudioManager::Get().VolumSet("Music", 30.0);
    auto* dialog = OpenDialog<MenuDialogMainMenu>();
    // Steps past the 0.1 s delay so the slider already stands at 30 when the drag begins.
    Step(0.2);
    int writes = 0;
    // Connected after the starting volume is set and the dialog has opened, so only changes made
    // by the drag are counted.
    services->Settings().changed.Connect([&writes] { ++writes; });
    // Drops the sounds made by opening, leaving only those of the drag.
    sounds.clear();

    Drag(*Find<engine::HSlider>("MusicHSlider", dialog), c.ratios);

    EXPECT_EQ(writes, c.writes);
    EXPECT_DOUBLE_EQ(AudioManager::Get().VolumGet("Music"), c.volume);
    EXPECT_DOUBLE_EQ(services->Settings().GetMusicVolume(), c.volume);
    EXPECT_EQ(CountSounds(kClick), 2) << "a click as the drag starts and one as it ends";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DialogDragTest,
    ::testing::Values(DragCase{"BackToStart", {0.3f, 0.8f, 0.1f, 0.3f}, 0, 30.0},
                      DragCase{"Changed", {0.3f, 0.6f, 0.8f}, 1, 80.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, CheckBoxesChangeTheKeptSettings) {
    auto* dialog = OpenDialog<MenuDialogMainMenu>();
    Step(0.2);
    // One click flips each box, so the results below rely on full screen starting off and keep
    // aspect starting on.
    Click(*Find<engine::CheckBox>("FullScreenCheckBox", dialog));
    Click(*Find<engine::CheckBox>("3DAccelerationCheckBox", dialog));
    EXPECT_TRUE(services->Settings().IsFullScreen());
    EXPECT_FALSE(services->Settings().IsKeepAspect());
    EXPECT_EQ(CountSounds(kClick), 2);
    // The settings are read again after the restart, which shows they were stored and not just
    // held in memory.
    Restart();
    EXPECT_TRUE(services->Settings().IsFullScreen()) << "kept for the next run";
    EXPECT_FALSE(services->Settings().IsKeepAspect());
}

// Each closable dialog, by the button that closes it.
struct CloseCase {
    const char* name;
    // Takes the base fixture because DialogCloseTest is declared later and itself needs this
    // struct as its parameter type.
    std::function<engine::Control*(DialogTest&)> open;
    const char* button;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogCloseTest : public DialogTest, public ::testing::WithParamInterface<CloseCase> {
public:
    // Public so that the case lambdas, which are outside the class, can call it. It counts close
    // signals from the moment the dialog is added.
    template <class T>
    engine::Control* OpenAndConnect() {
        T* dialog = OpenDialog<T>();
        dialog->close.Connect([this] { ++closes; });
        return dialog;
    }
    int closes = 0;
};

TEST_P(DialogCloseTest, RunsWhilePausedAndEmitsCloseOnce) {
    const CloseCase& c = GetParam();
    engine::Control* dialog = c.open(*this);
    // The dialog is freed during the test, so its raw pointer must not be used afterwards. The
    // reference turns false once the node is gone.
    engine::NodeRef<engine::Control> alive(dialog);
    Step(0.2);
    auto* button = Find<engine::Control>(c.button, dialog);
    ASSERT_NE(button, nullptr);
    // Both clicks are queued before the frame runs, so the second arrives when the first has
    // already started the closing. It must not emit close again.
    QueueClick(button->GetGlobalRect().Center());
    QueueClick(button->GetGlobalRect().Center());
    StepFrames(1);

    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(alive) << "freed at the end of the frame";
    EXPECT_TRUE(tree.IsPaused()) << "unpausing is the opener's";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogCloseTest,
    ::testing::Values(
        CloseCase{"MainMenuOptions",
                  [](DialogTest& t) {
                      // The downcast is valid because the test body passes itself, and it is a
                      // DialogCloseTest.
                      return static_cast<DialogCloseTest&>(t).OpenAndConnect<MenuDialogMainMenu>();
                  },
                  "BackButton"},
        CloseCase{"BattleMenu",
                  [](DialogTest& t) {
                      return static_cast<DialogCloseTest&>(t).OpenAndConnect<MenuDialogBattle>();
                  },
                  "BackButton"},
        CloseCase{"ExitGameCancel",
                  [](DialogTest& t) {
                      return static_cast<DialogCloseTest&>(t).OpenAndConnect<DialogBoxExitGame>();
                  },
                  "FalseButton"}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons that leave the scene, and where they lead ("" reloads the current one).
struct LeaveCase {
    const char* name;
    // True opens MenuDialogBattle, false opens DialogBoxBattleFail.
    bool battleMenu;
    const char* button;
    const char* scene;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogLeaveTest : public DialogTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(DialogLeaveTest, LoadsTheSceneUnpausedAtTimeScaleOne) {
    const LeaveCase& c = GetParam();
    Open("Scene/B");
    // Kept only to compare addresses; the old scene is not to be dereferenced once the button has
    // been clicked.
    const engine::Node* before = tree.GetCurrentScene();
    // Any value other than 1.0 works here, so that the reset is visible at the end.
    tree.SetTimeScale(1.5);
    // The cast gives both branches a common type, since pointers to two different dialog classes
    // do not convert to each other.
    engine::Control* dialog = c.battleMenu
                                  ? static_cast<engine::Control*>(OpenDialog<MenuDialogBattle>())
                                  : OpenDialog<DialogBoxBattleFail>();
    Step(0.2);
    Click(*Find<engine::Control>(c.button, dialog));

    // An empty scene name means a reload, so the path must still be that of the scene opened
    // above.
    const std::string expected = *c.scene ? c.scene : "Scene/B";
    EXPECT_EQ(tree.GetCurrentScenePath(), expected);
    EXPECT_NE(tree.GetCurrentScene(), before) << "a fresh instance";
    EXPECT_FALSE(tree.IsPaused());
    EXPECT_EQ(tree.GetTimeScale(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogLeaveTest,
                         ::testing::Values(LeaveCase{"MenuRestart", true, "RestartButton", ""},
                                           LeaveCase{"MenuMainMenu", true, "MainMenuButton",
                                                     "Scene/MainMenu/MainMenu"},
                                           LeaveCase{"FailRestart", false, "RestartButton", ""},
                                           LeaveCase{"FailBack", false, "BackButton",
                                                     "Scene/LevelChoose/LevelChooseScene"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, OpeningAndClosingAreLoggedWithTheDialogsName) {
    std::vector<std::string> lines;
    {
        engine::EventLog log;
        ASSERT_TRUE(log.Open(userDir.File("run.log")));
        tree.SetEventLog(&log);
        auto* dialog = OpenDialog<MenuDialogMainMenu>();
        Step(0.2);
        Click(*Find<engine::Control>("BackButton", dialog));
        // Detached before the block ends, because the tree holds a plain pointer to this local
        // log. The log is then destroyed before its file is read back.
        tree.SetEventLog(nullptr);
    }
    std::ifstream in(userDir.File("run.log"));
    for (std::string line; std::getline(in, line);) {
        // Each line of the log is a JSON object of its own; events other than dialog ones are
        // skipped.
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "dialog")
            lines.push_back(event["name"].get<std::string>() + " " +
                            event["state"].get<std::string>());
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"MenuDialogMainMenu opened", "MenuDialogMainMenu closed"}));
}

TEST_F(DialogTest, ConfirmingTheExitDialogQuits) {
    auto* dialog = OpenDialog<DialogBoxExitGame>();
    // Unlike the options dialog, this one is clicked after a single frame, without waiting out a
    // delay.
    StepFrames(1);
    Click(*Find<engine::Control>("TrueButton", dialog));
    EXPECT_TRUE(tree.IsQuitRequested());
}

}  // namespace
