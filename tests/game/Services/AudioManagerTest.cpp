/*
 * Checks how sounds started through AudioManager reach the audio back end, with the services that
 * ServicesFixture sets up. A test starts sounds, then reads the back end's log for the file, bus
 * and loop flag, or asks the returned handle whether its sound still plays. Other tests register
 * sounds under a name, change the volumes and restart the services, offer user music that cannot
 * be played, and change the scene while sounds are running.
 */
#include "game/AudioManager/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/GameSettings/GameSettings.h"
#include "game/Global/Global.h"
#include "tests/game/Services/ServicesFixture.h"

namespace {

using Kind = engine::RecordingAudioBackend::Entry::Kind;

constexpr const char* kClick = "Assets/Audio/Effect/GUI/Button/ButtonClick.ogg";
constexpr const char* kMenuMusic = "Assets/Audio/BGM/MainMenu.wav";

class AudioManagerTest : public ServicesFixture {
protected:
    // Call this once a sound has been logged, because back() on an empty log is undefined.
    const engine::RecordingAudioBackend::Entry& LastEntry() { return Recording().GetLog().back(); }
    std::string DataFile(const std::string& path) const {
        return std::string(kDataRoot) + "/" + path;
    }
    // Moves the audio forward in a single update; the scene tree does not step.
    void Wait(double seconds) { audio.Update(seconds); }
};

TEST_F(AudioManagerTest, PlaysEffectsOnceOnSfxAndMusicLooping) {
    AudioManager& manager = AudioManager::Get();
    AudioStreamPlayerMember click = manager.AudioPlay(kClick);
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(LastEntry().kind, Kind::Play);
    EXPECT_EQ(LastEntry().file, DataFile(kClick));
    EXPECT_EQ(LastEntry().bus, engine::AudioBus::Sfx);
    EXPECT_FALSE(LastEntry().loop);

    AudioStreamPlayerMember music = manager.AudioPlay(kMenuMusic, "Music");
    EXPECT_EQ(LastEntry().bus, engine::AudioBus::Music);
    EXPECT_TRUE(LastEntry().loop);

    click.stop();
    EXPECT_FALSE(click.IsPlaying());
    music.Destroy();
    EXPECT_TRUE(music.IsNull());
    // A sound ended by stop() and one ended by Destroy() both drop out of the count.
    EXPECT_EQ(Recording().GetPlayingCount(), 0u);
}

TEST_F(AudioManagerTest, RegistryKeepsOnePlayingSoundPerName) {
    AudioManager& manager = AudioManager::Get();
    EXPECT_FALSE(manager.MemberCheck("Pea"));
    // Looking up a name that was never added gives a null handle, so callers can ask without
    // checking first.
    EXPECT_TRUE(manager.MemberCheckGet("Pea").IsNull());

    AudioStreamPlayerMember first = manager.AudioPlay(kClick);
    manager.MemberCheckAdd(first, "Pea");
    EXPECT_TRUE(manager.MemberCheck("Pea"));
    EXPECT_EQ(manager.MemberCheckGet("Pea"), first);

    // What a splash does: cut off the one before, then register the new one.
    manager.MemberDelete(manager.MemberCheckGet("Pea"));
    // The test still holds the old handle, which shows that MemberDelete ended the sound as well
    // as freeing the name.
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(manager.MemberCheck("Pea"));
    AudioStreamPlayerMember second = manager.AudioPlay(kClick);
    manager.MemberCheckAdd(second, "Pea");
    EXPECT_EQ(manager.MemberCheckGet("Pea"), second);

    // One-shots last 1.0 second on the fixture's back end, so 1.5 seconds passes the end of the
    // second sound. Its name then becomes free without a MemberDelete.
    Wait(1.5);  // the effect has played to its end
    EXPECT_FALSE(manager.MemberCheck("Pea"));
}

TEST_F(AudioManagerTest, VolumesAreSliderUnitsAppliedToBusesAndKeptInSettings) {
    AudioManager& manager = AudioManager::Get();
    EXPECT_DOUBLE_EQ(manager.VolumGet("Music"), 100.0);
    manager.VolumSet("Music", 40.0);
    // 150 lies above the top of the slider, so it reads back as 100 below.
    manager.VolumSet("Sfx", 150.0);
    EXPECT_DOUBLE_EQ(manager.VolumGet("Music"), 40.0);
    EXPECT_DOUBLE_EQ(manager.VolumGet("Sfx"), 100.0);
    AudioStreamPlayerMember music = manager.AudioPlay(kMenuMusic, "Music");
    // The slider runs to 100 and the back end's gain to 1, so 40 becomes 0.4.
    EXPECT_FLOAT_EQ(Recording().GetGain(LastEntry().player), 0.4f);

    testing::internal::CaptureStderr();
    // A bus name that is not known reads as 0 and is named in a message on stderr.
    EXPECT_DOUBLE_EQ(manager.VolumGet("Voices"), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("'Voices'"), std::string::npos);

    // The new services share only the tree, the audio and the user folder with the old ones, so
    // the 40 read next has been kept outside AudioManager.
    Restart();
    EXPECT_DOUBLE_EQ(AudioManager::Get().VolumGet("Music"), 40.0);
}

TEST_F(AudioManagerTest, UserMusicFallsBackToTheBuiltInBattleMusic) {
    struct Case {
        const char* name;
        bool exists;
        bool decodes;
        bool playsUserFile;
    };
    // "missing" leaves decodes true because no refusal is needed: the file is simply never copied.
    // Both bad cases must end at the built-in music.
    const std::vector<Case> cases = {
        {"good", true, true, true},
        {"missing", false, true, false},
        {"undecodable", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A subfolder for each case keeps a file copied or refused for one case from changing the
        // next.
        const std::string userFile = userDir.File(std::string(c.name) + "/BattleMusic.mp3");
        if (c.exists) {
            std::filesystem::create_directories(std::filesystem::path(userFile).parent_path());
            std::filesystem::copy_file(DataFile("Assets/Audio/Test/TestTone.mp3"), userFile);
        }
        // The copied file is a real one; the back end refuses it by its exact path, so Load and
        // Play fail although the file exists.
        if (!c.decodes)
            backend->Refuse(userFile);

        testing::internal::CaptureStderr();
        AudioStreamPlayerMember music =
            AudioManager::Get().AudioPlay(Global::Get().LoadMP3(userFile, true), "Music");
        const std::string messages = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(music.IsPlaying());
        EXPECT_EQ(LastEntry().file,
                  c.playsUserFile ? userFile : DataFile(AudioManager::kFallbackMusic));
        EXPECT_EQ(LastEntry().bus, engine::AudioBus::Music);
        EXPECT_TRUE(LastEntry().loop);
        // The message must name the fallback exactly when it is played, so the good case fails if
        // the fallback is mentioned at all.
        EXPECT_EQ(messages.find(AudioManager::kFallbackMusic) != std::string::npos,
                  !c.playsUserFile);
        music.Destroy();
    }
}

TEST_F(AudioManagerTest, SceneChangeStopsEverySound) {
    AudioManager& manager = AudioManager::Get();
    AudioStreamPlayerMember music = manager.AudioPlay(kMenuMusic, "Music");
    manager.MemberCheckAdd(manager.AudioPlay(kClick), "Pea");
    Global::Get().SceneChange("Scene/B");
    tree.Step(kFrame);
    EXPECT_EQ(Recording().GetPlayingCount(), 0u);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(manager.MemberCheck("Pea"));
    EXPECT_TRUE(manager.MemberCheckGet("Pea").IsNull());
}

}  // namespace
