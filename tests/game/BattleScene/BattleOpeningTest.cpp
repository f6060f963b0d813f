/*
 * Follows a battle from scene start to the moment play begins, about eight seconds of camera pans,
 * zombie previews, sounds and waits. Tests set up a config, start the scene and step the tree's
 * clock to chosen times, reading the level and battle controls on the way. Others cut the opening
 * short by a reload or a scene change and then let the clock run on, to show that nothing left
 * waiting from the old scene acts on the new one. The rest covers the debug keys, the user's own
 * music and the speed-up box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/InputEvent.h"
#include "game/AudioManager/AudioManager.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

class BattleOpeningTest : public BattleSceneFixture {};

TEST_F(BattleOpeningTest, ThePlayerNameShowsOnlyWithANameToShow) {
    StartBattle(MakeBattle());
    EXPECT_EQ(Level()->playerNameLabel->GetText(), "");
    EXPECT_FALSE(Level()->playerNameLabel->IsVisible());
}

TEST_F(BattleOpeningTest, OpeningFollowsItsTimeline) {
    // Wraps the normal battle scene and sets the name before the scene becomes current, so the
    // level already has a name to show when it starts.
    tree.GetScenes().Register("Scene/Named", [this] {
        std::unique_ptr<engine::Node> scene = tree.GetScenes().Instantiate(kScenePath);
        scene->FindUnique<LevelControl>("levelControl")
            ->FindUnique<engine::Label>("playerNameLabel")
            ->SetText("Ann");
        return scene;
    });
    Battle().currentBattleConfig = MakeBattle();
    tree.SetCurrentSceneNow(tree.GetScenes().Instantiate("Scene/Named"), "Scene/Named");
    LevelControl* level = Level();
    BattleControl* control = Control();
    // Reads the camera again at each call, so the same expression serves for all the times below.
    const auto cameraX = [level] { return level->camera->GetGlobalPosition().x; };

    EXPECT_FLOAT_EQ(cameraX(), 510.0f);
    EXPECT_TRUE(level->playerNameLabel->IsVisible());
    EXPECT_FALSE(level->flagMeter->IsVisible());
    EXPECT_FALSE(control->seedBank->IsVisible());
    EXPECT_FALSE(control->menuButton->IsVisible());

    // The camera rests at 510 until 1.5, pans to 890 by 3.0, waits there until 4.0 and is back at
    // 510 by 5.5. At 2.25 the first pan is half done, which gives (510 + 890) / 2 = 700.
    StepTo(1.5);
    EXPECT_FALSE(level->playerNameLabel->IsVisible());
    EXPECT_FLOAT_EQ(cameraX(), 510.0f);
    StepTo(2.25);
    // Half way through a quadratic in-out pan is half way along it.
    EXPECT_NEAR(cameraX(), 700.0f, 0.01f);
    StepTo(3.0);
    EXPECT_NEAR(cameraX(), 890.0f, 0.01f);
    StepTo(4.0);
    EXPECT_NEAR(cameraX(), 890.0f, 0.01f);
    StepTo(5.5);
    EXPECT_NEAR(cameraX(), 510.0f, 0.01f);

    // Just short of the start, so together with the check at 8.0 it pins the start to a window of
    // 0.05 seconds.
    StepTo(7.95);
    EXPECT_FALSE(Battle().battleStart);
    EXPECT_EQ(level->animationPlayer->GetCurrentAnimation(), "ReadySetPlant");
    StepTo(8.0);
    EXPECT_TRUE(Battle().battleStart);
    // The battle is already running here while the seed bank is still hidden; the bank and the
    // menu button show a moment later, by 8.01.
    EXPECT_FALSE(control->seedBank->IsVisible());
    EXPECT_EQ(control->animationPlayer->GetCurrentAnimation(), "BattleStart");
    EXPECT_FALSE(level->nextRoundTimer->IsStopped());
    // The full ten seconds are left, so the round timer is started by the battle's start and not
    // earlier in the opening.
    EXPECT_NEAR(level->nextRoundTimer->TimeLeft(), 10.0, 1e-6);
    StepTo(8.01);
    EXPECT_TRUE(control->seedBank->IsVisible());
    EXPECT_TRUE(control->menuButton->IsVisible());
}

TEST_F(BattleOpeningTest, OpeningPlaysItsSoundsInTurn) {
    StartBattle(MakeBattle());
    LevelControl* level = Level();
    EXPECT_EQ(Plays(LevelControl::kOpeningMusic), 1);
    // A copy taken while the opening music plays. The level's own member plays the battle music
    // later on, so only the copy can still tell that the opening music has stopped.
    AudioStreamPlayerMember opening = level->bgmAudioStreamPlayer;
    EXPECT_TRUE(opening.IsPlaying());

    StepTo(5.98);
    EXPECT_EQ(Plays(LevelControl::kReadySetPlantSound), 0);
    StepTo(6.0);
    EXPECT_FALSE(opening.IsPlaying());
    EXPECT_EQ(Plays(LevelControl::kReadySetPlantSound), 1);
    EXPECT_EQ(Plays(LevelControl::kBattleMusic), 0);
    StepTo(8.0);
    EXPECT_EQ(Plays(LevelControl::kBattleMusic), 1);
    EXPECT_TRUE(level->bgmAudioStreamPlayer.IsPlaying());
    EXPECT_EQ(Recording().GetLog().back().bus, engine::AudioBus::Music);
}

TEST_F(BattleOpeningTest, UserMusicReplacesTheBattleMusicUnlessItCannotPlay) {
    const std::string userMusic = userDir.File("Music/BattleMusic.mp3");
    // copy_file does not create missing directories, so the Music folder has to be there first.
    std::filesystem::create_directories(std::filesystem::path(userMusic).parent_path());
    std::filesystem::copy_file(std::string(kDataRoot) + "/Assets/Audio/Test/TestTone.mp3",
                               userMusic);
    struct Case {
        const char* name;
        bool decodes;
    };
    // The decodable row comes first because nothing in this test takes the refusal back once it is
    // made.
    for (const Case& c : {Case{"decodes", true}, Case{"undecodable", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.decodes)
            backend->Refuse(userMusic);
        testing::internal::CaptureStderr();
        StartBattle(MakeBattle());
        StepTo(tree.GetTime() + 8.0);
        testing::internal::GetCapturedStderr();
        // Eight seconds in, the newest entry of the log is the battle music. A refused user file
        // must lead to the game's own track, on the same bus and also looping, and not to silence.
        const auto& last = Recording().GetLog().back();
        EXPECT_EQ(last.file, c.decodes ? userMusic
                                       : std::string(kDataRoot) + "/" + LevelControl::kBattleMusic);
        EXPECT_EQ(last.bus, engine::AudioBus::Music);
        EXPECT_TRUE(last.loop);
        EXPECT_TRUE(Level()->bgmAudioStreamPlayer.IsPlaying());
    }
}

TEST_F(BattleOpeningTest, DebugKeyCallsTheNextRoundOnlyOnceTheBattleRuns) {
    Global::Get().debug = true;
    StartBattle(MakeBattle());
    int firstRounds = 0;
    Level()->firstRound.Connect([&firstRounds] { ++firstRounds; });
    const engine::NodeRef<TestZombie> zombie(AddCharacter(engine::Vector2{900.0f, 200.0f}));
    // Sends press and release with a step after each, so the tree handles one key change at a time
    // and a second press of F1 is a new press.
    const auto press = [this](const char* key) {
        tree.PushInputEvent(engine::InputEvent::KeyEvent(key, true));
        Step();
        tree.PushInputEvent(engine::InputEvent::KeyEvent(key, false));
        Step();
    };
    StepTo(2.0);
    // Two seconds in, the opening is still running, so the key must leave the rounds, the flag
    // meter and the sound alone.
    press("F1");
    EXPECT_EQ(firstRounds, 0);
    EXPECT_FALSE(Level()->firstRoundSpawn);
    EXPECT_FALSE(Level()->flagMeter->IsVisible());
    EXPECT_EQ(Plays(LevelControl::kZombieCommingFirstSound), 0);

    SkipOpening();
    press("F1");
    EXPECT_EQ(firstRounds, 1);
    EXPECT_TRUE(Level()->firstRoundSpawn);
    EXPECT_TRUE(Level()->flagMeter->IsVisible());
    EXPECT_FLOAT_EQ(Level()->levelNameLabel->GetPosition().x, LevelControl::kLevelNameWaveX);
    EXPECT_EQ(Plays(LevelControl::kZombieCommingFirstSound), 1);
    // The first round is announced once: another press leaves the signal count at 1.
    press("F1");
    EXPECT_EQ(firstRounds, 1);

    EXPECT_TRUE(zombie.IsValid());
    press("F2");
    EXPECT_FALSE(zombie.IsValid());
}

TEST_F(BattleOpeningTest, DebugKeysNeedDebugMode) {
    StartBattle(MakeBattle());
    SkipOpening();
    const engine::NodeRef<TestZombie> zombie(AddCharacter(engine::Vector2{900.0f, 200.0f}));
    // The F2 press that removed the zombie in the test above, this time without turning Global's
    // debug flag on.
    tree.PushInputEvent(engine::InputEvent::KeyEvent("F2", true));
    Step(2);
    EXPECT_TRUE(zombie.IsValid());
}

TEST_F(BattleOpeningTest, PreviewShowsEveryKindAndAtLeastFour) {
    struct Case {
        int kinds;
        std::size_t previews;
    };
    // The number of previews is the larger of the kinds and four: 1 and 2 kinds both give 4
    // previews, 5 kinds give 5.
    for (const Case& c : {Case{1, 4}, Case{2, 4}, Case{5, 5}}) {
        SCOPED_TRACE(c.kinds);
        StartBattle(MakeBattle(c.kinds));
        LevelControl* level = Level();
        const auto& previews = level->GetPreviews();
        ASSERT_EQ(previews.size(), c.previews);
        EXPECT_EQ(level->zombiePreviewNode->GetChildCount(), c.previews);
        std::set<std::string> kinds;
        for (const auto& preview : previews) {
            const engine::Vector2 pos = preview->GetGlobalPosition();
            // The bounds the previews are placed in: x from 1150 to 1320 and y from 160 to 530, so
            // they stand right of the lawn where the pan shows them.
            EXPECT_GE(pos.x, 1150.0f);
            EXPECT_LE(pos.x, 1320.0f);
            EXPECT_GE(pos.y, 160.0f);
            EXPECT_LE(pos.y, 530.0f);
            EXPECT_EQ(preview->GetParent(), level->zombiePreviewNode.Get());
        }
        // Previews are no characters of the battle.
        EXPECT_EQ(Control()->characterNode->GetChildCount(), 0u);
        EXPECT_EQ(Battle().GetZombieNum(), 0);
        EXPECT_TRUE(Battle().GetTargetCharacter(BattleCharacter::CAMP::PLANT, true).empty());

        // No preview has idled after 0.45 seconds, and at 0.51 all of them have done so once. This
        // brackets the wait between placing the previews and starting their idle.
        StepTo(tree.GetTime() + 0.45);
        EXPECT_EQ(static_cast<TestZombie&>(*previews.front()).idles, 0);
        StepTo(tree.GetTime() + 0.06);
        for (const auto& preview : previews)
            EXPECT_EQ(static_cast<TestZombie&>(*preview).idles, 1);
    }
}

TEST_F(BattleOpeningTest, PreviewCountsTheAddedSpawnsAndGoesAtBattleStart) {
    auto battle = MakeBattle(2);
    std::vector<std::string> log;
    auto event = std::make_shared<LogLevelEventConfig>("add", &log);
    // Runs as a level event and adds spawns to the battle instead of to the level's rounds, so the
    // preview has to look in both places.
    event->onExecute = [] {
        for (int kind : {3, 4, 0})
            Battle().addSpawn.push_back(MakeSpawn(kind));
    };
    battle->level->event.push_back(event);
    StartBattle(battle);
    EXPECT_EQ(Level()->GetPreviews().size(), 4u);
    // Copies the weak links before the opening ends, so the previews can still be asked about
    // after the level has let go of them.
    std::vector<engine::NodeRef<BattleZombie>> previews = Level()->GetPreviews();
    SkipOpening();
    for (const auto& preview : previews)
        EXPECT_FALSE(preview.IsValid());
    EXPECT_EQ(Level()->zombiePreviewNode->GetChildCount(), 0u);
}

TEST_F(BattleOpeningTest, LevelWithoutZombieKindsIsReportedAndStillOpens) {
    auto battle = MakeBattle(1);
    // One spawn points to a scene that does not exist and the last small round loses its spawns,
    // which leaves no kind to preview. Both reasons are reported, and the opening runs on to its
    // end without previews.
    battle->level->bigRound.front()->smallRound.front()->spawn.front()->characterSpawnScene =
        "Test/Zombie/Missing";
    battle->level->bigRound.front()->smallRound.back()->spawn.clear();
    testing::internal::CaptureStderr();
    StartBattle(battle);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Test/Zombie/Missing"), std::string::npos);
    EXPECT_NE(messages.find("no zombie kind"), std::string::npos);
    EXPECT_TRUE(Level()->GetPreviews().empty());
    SkipOpening();
    EXPECT_TRUE(Battle().battleStart);
}

TEST_F(BattleOpeningTest, ReloadDuringTheOpeningStartsAFreshOne) {
    struct Case {
        const char* name;
        double at;
    };
    // In the preview's wait, during a pan, in the last wait, in the wait before the seed bank.
    for (const Case& c :
         {Case{"preview", 0.25}, Case{"pan", 2.0}, Case{"ready", 7.0}, Case{"bank", 8.0}}) {
        SCOPED_TRACE(c.name);
        StartBattle(MakeBattle(2));
        const double start = tree.GetTime();
        // Weak links to the old control and its previews, as the reload frees them and plain
        // pointers could not be tested afterwards.
        const engine::NodeRef<BattleControl> old(Control());
        std::vector<engine::NodeRef<BattleZombie>> oldPreviews = Level()->GetPreviews();
        StepTo(start + c.at);
        Global::Get().SceneReload();
        Step();
        EXPECT_FALSE(old.IsValid());
        for (const auto& preview : oldPreviews)
            EXPECT_FALSE(preview.IsValid());
        ASSERT_NE(Control(), nullptr);
        // The shared battle state must point to the new control, or later calls would go to the
        // freed one.
        EXPECT_EQ(Battle().currentBattleControl.Get(), Control());
        const double reloaded = tree.GetTime();
        // Times count from the reload, so a wait that outlived its scene would show up as an early
        // start. With the reload at 2.0, for example, the old opening would start the battle 6
        // seconds later, well before this check at 7.9. For the reload at 8.0 the battle had
        // already started, so the flag must have been reset as well.
        StepTo(reloaded + 7.9);
        EXPECT_FALSE(Battle().battleStart);
        StepTo(reloaded + 8.0);
        EXPECT_TRUE(Battle().battleStart);
        EXPECT_EQ(Plays(LevelControl::kReadySetPlantSound) >= 1, true);
    }
}

TEST_F(BattleOpeningTest, LeavingDuringTheOpeningEndsItsWaits) {
    for (double at : {0.25, 2.0, 5.8, 7.0, 8.0}) {
        SCOPED_TRACE(at);
        StartBattle(MakeBattle(2));
        StepTo(battleStartTime + at);
        // At 8.0 the flag is already set, so it is cleared by hand; if it is true again later, a
        // wait left over from the opening must have set it.
        Battle().battleStart = false;
        Global::Get().SceneChange("Scene/A");
        Step();
        EXPECT_EQ(tree.GetCurrentScenePath(), "Scene/A");
        // Some of the chosen times lie after these sounds have played, so the counts are noted
        // here and compared later instead of being expected to be zero.
        const int readyPlays = Plays(LevelControl::kReadySetPlantSound);
        const int battleMusic = Plays(LevelControl::kBattleMusic);
        // Ten seconds is longer than the whole opening, so any wait still pending would have run
        // out by then.
        StepTo(tree.GetTime() + 10.0);
        EXPECT_FALSE(Battle().battleStart);
        EXPECT_EQ(Plays(LevelControl::kReadySetPlantSound), readyPlays);
        EXPECT_EQ(Plays(LevelControl::kBattleMusic), battleMusic);
    }
}

TEST_F(BattleOpeningTest, LeavingTheBattleStopsItsMusicAndSpeed) {
    StartBattle(MakeBattle());
    SkipOpening();
    // Ticking the box and calling its handler are separate steps here; the handler reads the box's
    // state and sets the time scale from it.
    Control()->speedUpCheckBox->SetPressed(true);
    Control()->SpeedUpCheckBoxPressed();
    EXPECT_DOUBLE_EQ(tree.GetTimeScale(), 1.5);
    // The copy outlives the level, which goes with its scene, so it can still be asked whether the
    // music plays.
    AudioStreamPlayerMember music = Level()->bgmAudioStreamPlayer;
    EXPECT_TRUE(music.IsPlaying());
    Global::Get().SceneChange("Scene/A");
    Step();
    // The time scale belongs to the tree and not to the battle scene, so it would stay at 1.5 in
    // the next scene if leaving did not set it back.
    EXPECT_DOUBLE_EQ(tree.GetTimeScale(), 1.0);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(BattleOpeningTest, SpeedUpBoxSetsTheTimeScale) {
    StartBattle(MakeBattle());
    engine::CheckBox* box = Control()->speedUpCheckBox.Get();
    // Goes on, off and on again, so that returning to normal speed and speeding up a second time
    // are both covered.
    for (bool ticked : {true, false, true}) {
        box->SetPressed(ticked);
        Control()->SpeedUpCheckBoxPressed();
        EXPECT_DOUBLE_EQ(tree.GetTimeScale(), ticked ? 1.5 : 1.0);
    }
}

}  // namespace
