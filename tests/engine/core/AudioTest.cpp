/*
 * Tests the audio front end on a back end that plays nothing and logs each play and stop. A play
 * takes a data path and a bus name, checks both, picks one file if the path names a sound set, and
 * starts it on the back end. The tests then compare three records: the back end's log with full
 * paths, played_ with the announced paths, and errors_ with the reported messages. Later tests
 * drive RecordingAudioBackend alone, where time moves only through Update.
 */
#include "engine/core/Audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AudioBusVolumes.h"
#include "engine/core/Random.h"
#include "engine/core/RecordingAudioBackend.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Kind = RecordingAudioBackend::Entry::Kind;

constexpr const char* kClick = "Assets/Audio/Effect/GUI/Click.ogg";
// Names a folder, with no extension or closing slash, so a play picks one of the sounds in it.
constexpr const char* kFireSet = "Assets/Audio/Effect/Fire/Fire";

// A throwaway data folder. The recording back end reads no file, so empty files serve.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("ld_audio_") + info->test_suite_name() + "_" + info->name();
        // Parameterised tests have slashes in their suite and test names, such as a closing "/0".
        // Replacing them keeps each test to one folder directly under the temporary path.
        std::replace(name.begin(), name.end(), '/', '_');
        root_ = fs::temp_directory_path() / name;
        // Clears what a run that ended before TearDown may have left, since the folder name is the
        // same every time.
        fs::remove_all(root_);
        for (const char* file :
             {"Assets/Audio/Effect/GUI/Click.ogg", "Assets/Audio/BGM/Battle.ogg",
              "Assets/Audio/Effect/Fire/Fire/Fire1.ogg", "Assets/Audio/Effect/Fire/Fire/Fire2.ogg",
              "Assets/Audio/Effect/Fire/Fire/Fire3.wav",
              "Assets/Audio/Effect/Fire/Fire/Notes.txt"}) {
            Touch(file);
        }
        fs::create_directories(root_ / "Assets/Audio/Empty");
        audio_ = MakeAudio(random_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Touch(const std::string& file) {
        fs::create_directories((root_ / file).parent_path());
        // Writes a single zero byte. The parent folders come first because an ofstream does not
        // create them.
        std::ofstream(root_ / file).put('\0');
    }
    // Every Audio made here shares backend_, errors_ and played_, so a test that makes a second
    // one must copy or clear these before comparing runs. The generator is passed in to let a test
    // choose the seed.
    std::unique_ptr<Audio> MakeAudio(Random& random) {
        auto audio = std::make_unique<Audio>(backend_, random, root_.string());
        audio->SetErrorSink([this](const std::string& message) { errors_.push_back(message); });
        audio->played.Connect([this](const std::string& file, const std::string& bus) {
            played_.emplace_back(file, bus);
        });
        return audio;
    }
    // Joined as plain text with a forward slash, because the log entry is compared as an exact
    // string.
    std::string FullPath(const std::string& dataPath) const {
        return root_.string() + "/" + dataPath;
    }

    fs::path root_;
    Random random_{42};
    // Declared after random_ and before audio_, so audio_ is destroyed ahead of both things it was
    // built on.
    std::shared_ptr<RecordingAudioBackend> backend_ = std::make_shared<RecordingAudioBackend>();
    std::unique_ptr<Audio> audio_;
    std::vector<std::string> errors_;
    std::vector<std::pair<std::string, std::string>> played_;
};

TEST_F(AudioTest, PlayOnSfxIsRecordedAndAnnounced) {
    // Moves the back end's clock first, so the entry's time of 0.5 cannot be mistaken for a
    // default zero.
    backend_->Update(0.5);
    AudioPlayer player = audio_->Play(kClick, "Sfx");

    ASSERT_FALSE(player.IsNull());
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_THAT(backend_->GetLog(), SizeIs(1));
    const auto& entry = backend_->GetLog()[0];
    EXPECT_EQ(entry.kind, Kind::Play);
    EXPECT_EQ(entry.sequence, 0u);
    EXPECT_DOUBLE_EQ(entry.time, 0.5);
    EXPECT_EQ(entry.player, player.GetId());
    EXPECT_EQ(entry.file, FullPath(kClick));
    EXPECT_EQ(entry.bus, AudioBus::Sfx);
    EXPECT_FALSE(entry.loop);
    // The announcement carries the data path as the caller gave it, while the log entry above has
    // the full path.
    EXPECT_THAT(played_, ElementsAre(std::pair<std::string, std::string>(kClick, "Sfx")));
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(AudioTest, StopDestroyAndDroppedHandles) {
    AudioPlayer music = audio_->Play("Assets/Audio/BGM/Battle.ogg", "Music", true);
    AudioPlayer copy = music;
    AudioPlayer shot = audio_->Play(kClick, "Sfx");
    // The handle is a temporary that is gone at the end of this statement; only the id is kept.
    const AudioPlayerId dropped = audio_->Play(kClick, "Sfx").GetId();

    EXPECT_TRUE(backend_->GetLog()[0].loop);
    EXPECT_TRUE(backend_->IsPlaying(dropped)) << "losing the handle must not stop the sound";

    // Both handles refer to the same player, so stopping one shows in the other.
    music.Stop();
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_FALSE(music.IsNull()) << "Stop keeps the handle";

    shot.Destroy();
    EXPECT_TRUE(shot.IsNull());
    EXPECT_FALSE(shot.IsPlaying());
    shot.Stop();  // a destroyed handle is inert

    const auto& log = backend_->GetLog();
    // Three plays take sequence 0 to 2, music.Stop() takes 3 and shot.Destroy() takes 4. The Stop
    // on the destroyed handle adds no sixth entry.
    ASSERT_THAT(log, SizeIs(5));
    EXPECT_EQ(log[3].kind, Kind::Stop);
    EXPECT_EQ(log[3].player, copy.GetId());
    EXPECT_EQ(log[4].kind, Kind::Stop);
    EXPECT_EQ(log[4].sequence, 4u);
    EXPECT_TRUE(backend_->IsPlaying(dropped));
}

TEST_F(AudioTest, StopAllStopsEveryPlayerInStartOrder) {
    std::vector<AudioPlayerId> ids;
    for (int i = 0; i < 4; ++i)
        ids.push_back(audio_->Play(kClick, "Sfx", i % 2 == 0).GetId());
    // Drops the four play entries, leaving only the stops to compare with ids. Players 0 and 2
    // loop and 1 and 3 do not, so both sorts are covered.
    backend_->ClearLog();

    audio_->StopAll();

    EXPECT_EQ(backend_->GetPlayingCount(), 0u);
    std::vector<AudioPlayerId> stopped;
    for (const auto& entry : backend_->GetLog()) {
        EXPECT_EQ(entry.kind, Kind::Stop);
        stopped.push_back(entry.player);
    }
    EXPECT_EQ(stopped, ids);
}

TEST_F(AudioTest, SoundSetPicksEveryVariantAndRepeatsFromASeed) {
    constexpr int kPlays = 300;
    std::map<std::string, int> counts;
    for (int i = 0; i < kPlays; ++i)
        audio_->Play(kFireSet, "Sfx");
    for (const auto& [file, bus] : played_)
        ++counts[file];

    // The map is sorted by file name, so the order is fixed. Exactly three keys also proves that
    // Notes.txt is never picked.
    EXPECT_THAT(counts, ElementsAre(::testing::Key(std::string(kFireSet) + "/Fire1.ogg"),
                                    ::testing::Key(std::string(kFireSet) + "/Fire2.ogg"),
                                    ::testing::Key(std::string(kFireSet) + "/Fire3.wav")));
    for (const auto& [file, count] : counts) {
        // An even pick gives about 100 of 300 plays to each file; the bound of 50 leaves wide room
        // for chance.
        EXPECT_GT(count, kPlays / 6) << file << " is picked far from a third of the time";
    }
    EXPECT_EQ(backend_->GetLog().back().file, FullPath(played_.back().first));

    Random sameSeed(42);
    auto again = MakeAudio(sameSeed);
    // The second Audio announces into the same played_, so the first run is copied out before the
    // clear.
    auto firstRun = played_;
    played_.clear();
    for (int i = 0; i < kPlays; ++i)
        again->Play(std::string(kFireSet) + "/", "Sfx");
    EXPECT_EQ(played_, firstRun) << "the trailing-slash form is the same set, same seed";
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(AudioTest, SoundSetFolderIsListedOnce) {
    audio_->Play(kFireSet, "Sfx");
    Touch(std::string(kFireSet) + "/Fire4.ogg");
    // Were the folder read again, 200 picks among four files would almost surely include Fire4.
    for (int i = 0; i < 200; ++i)
        audio_->Play(kFireSet, "Sfx");

    for (const auto& [file, bus] : played_)
        EXPECT_THAT(file, ::testing::Not(HasSubstr("Fire4")));
}

TEST_F(AudioTest, SingleFilesDrawNoRandomNumber) {
    Random untouched(42);
    for (int i = 0; i < 5; ++i)
        audio_->Play(kClick, "Sfx");

    // Both generators start from seed 42, so their next numbers agree only if the plays drew
    // nothing. A chance match has odds of about one in a million.
    EXPECT_EQ(random_.RandiRange(0, 1'000'000), untouched.RandiRange(0, 1'000'000));
}

// One play that must be refused; message is a part of the expected error text, not the whole line.
struct BadPlay {
    std::string path;
    std::string bus;
    std::string message;
};

// GoogleTest finds this by argument type and uses it to show the failing case in readable form, so
// it must stay in the same namespace as BadPlay.
void PrintTo(const BadPlay& c, std::ostream* os) {
    *os << "'" << c.path << "' on '" << c.bus << "'";
}

class AudioBadPlayTest : public AudioTest, public ::testing::WithParamInterface<BadPlay> {};

TEST_P(AudioBadPlayTest, GivesOneErrorLineAndAnInertPlayer) {
    const BadPlay& c = GetParam();
    AudioPlayer player = audio_->Play(c.path, c.bus);

    EXPECT_TRUE(player.IsNull());
    EXPECT_FALSE(player.IsPlaying());
    // Calls on a null handle must do nothing; the single error and the empty log below show that
    // they add neither.
    player.SetVolume(0.5f);
    player.Stop();
    player.Destroy();
    ASSERT_THAT(errors_, SizeIs(1));
    EXPECT_THAT(errors_[0], HasSubstr(c.message));
    EXPECT_THAT(errors_[0], HasSubstr(c.path));
    EXPECT_THAT(backend_->GetLog(), IsEmpty());
    EXPECT_THAT(played_, IsEmpty());
}

// Refused paths are those with a parent folder step, even as the last part, absolute ones and the
// empty one. A path without an extension or with a closing slash is looked up as a sound set. Bus
// names are case-sensitive, so "sfx" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioBadPlayTest,
    ::testing::Values(BadPlay{"Assets/Audio/Effect/GUI/Missing.ogg", "Sfx", "sound file not found"},
                      BadPlay{"../Outside.ogg", "Sfx", "refused path"},
                      BadPlay{"Assets/Audio/../../Outside.ogg", "Sfx", "refused path"},
                      BadPlay{"Assets/Audio/..", "Sfx", "refused path"},
                      BadPlay{"/etc/Outside.ogg", "Sfx", "refused path"},
                      BadPlay{"", "Sfx", "refused path"},
                      BadPlay{"Assets/Audio/Effect/Missing/Missing", "Sfx",
                              "sound set folder not found"},
                      BadPlay{"Assets/Audio/Empty/", "Sfx", "has no .wav, .ogg or .mp3 files"},
                      BadPlay{kClick, "Voice", "unknown bus 'Voice'"},
                      BadPlay{kClick, "sfx", "unknown bus 'sfx'"}));

TEST_F(AudioTest, DotsInsideNamesAreNotParentFolders) {
    // Two dots within a name are allowed; only a whole path part of ".." is refused.
    Touch("Assets/Audio/Effect/GUI/Click..v2.ogg");

    EXPECT_FALSE(audio_->Play("Assets/Audio/Effect/GUI/Click..v2.ogg", "Sfx").IsNull());
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(AudioTest, MissingFileIsReportedOnEveryTryAndFoundOnceItExists) {
    const std::string late = "Assets/Audio/Effect/GUI/Late.ogg";
    // A failed lookup is not remembered: both early tries report an error, and the third succeeds
    // once the file is there.
    audio_->Play(late, "Sfx");
    audio_->Play(late, "Sfx");
    Touch(late);

    EXPECT_FALSE(audio_->Play(late, "Sfx").IsNull());
    EXPECT_THAT(errors_, SizeIs(2));
}

TEST_F(AudioTest, PathResolverDecidesWhereFilesAre) {
    const fs::path elsewhere = root_ / "Mod";
    fs::create_directories(elsewhere / "Assets/Audio/Effect/GUI");
    std::ofstream(elsewhere / kClick).put('\0');
    // An empty result from the resolver means the path is refused. kClick exists under root_ as
    // well, so the logged path is what shows that the resolver was followed.
    audio_->SetPathResolver([&](const std::string& dataPath) {
        return dataPath.starts_with("Secret/") ? std::string() : (elsewhere / dataPath).string();
    });

    audio_->Play(kClick, "Sfx");
    AudioPlayer refused = audio_->Play("Secret/Click.ogg", "Sfx");

    ASSERT_THAT(backend_->GetLog(), SizeIs(1));
    EXPECT_EQ(backend_->GetLog()[0].file, (elsewhere / kClick).string());
    EXPECT_TRUE(refused.IsNull());
    ASSERT_THAT(errors_, SizeIs(1));
    EXPECT_THAT(errors_[0], HasSubstr("refused path 'Secret/Click.ogg'"));
}

TEST_F(AudioTest, UserFilesPlayFromOutsideTheDataFolder) {
    const fs::path music = root_ / "Game/Music/BattleMusic.mp3";
    fs::create_directories(music.parent_path());
    std::ofstream(music).put('\0');

    // The path is absolute, a form that Play refuses, and it is announced unchanged.
    AudioPlayer player = audio_->PlayUserFile(music.string(), "Music", true);
    AudioPlayer missing = audio_->PlayUserFile((root_ / "Game/Music/None.mp3").string(), "Music");

    EXPECT_TRUE(player.IsPlaying());
    EXPECT_THAT(played_, ElementsAre(std::pair<std::string, std::string>(music.string(), "Music")));
    EXPECT_TRUE(missing.IsNull());
    ASSERT_THAT(errors_, SizeIs(1));
    EXPECT_THAT(errors_[0], HasSubstr("None.mp3"));
}

TEST_F(AudioTest, PreloadChecksEveryFileOfThePath) {
    EXPECT_TRUE(audio_->Preload(kFireSet));
    EXPECT_TRUE(audio_->Preload(kClick));
    EXPECT_FALSE(audio_->Preload("Assets/Audio/Effect/GUI/Missing.ogg"));
    EXPECT_THAT(errors_, SizeIs(1));
    // Preloading starts no player, so the log stays empty.
    EXPECT_THAT(backend_->GetLog(), IsEmpty());
}

TEST_F(AudioTest, HandleOutlivingTheAudioTurnsInert) {
    AudioPlayer player = audio_->Play(kClick, "Sfx");
    // Both the Audio and the fixture's hold on the back end go while the handle still has its id,
    // so its calls must cope with neither being there.
    audio_.reset();
    backend_.reset();

    EXPECT_FALSE(player.IsPlaying());
    player.Stop();
    player.Destroy();
}

// Volumes to set and the gain expected from them; player is the volume of the single player.
struct VolumeCase {
    float master;
    float music;
    float sfx;
    std::string bus;
    float player;
    float gain;
};

TEST_F(AudioTest, GainIsMasterTimesBusTimesPlayer) {
    // Each factor is limited to 0 to 1 before multiplying. In the last case master 1.5 and player
    // 3 both count as 1, so the gain is 1 x 0.5 x 1 = 0.5. On the Master bus the master volume
    // counts once: 0.5 x 0.5 = 0.25, whatever the other buses say.
    const std::vector<VolumeCase> cases = {
        {1.0f, 1.0f, 1.0f, "Sfx", 1.0f, 1.0f},   {0.5f, 1.0f, 0.5f, "Sfx", 1.0f, 0.25f},
        {0.5f, 0.8f, 0.1f, "Music", 0.5f, 0.2f}, {0.5f, 0.0f, 0.0f, "Master", 0.5f, 0.25f},
        {1.0f, 0.0f, 1.0f, "Music", 1.0f, 0.0f}, {2.0f, 1.0f, -1.0f, "Sfx", 1.0f, 0.0f},
        {1.5f, 0.5f, 1.0f, "Music", 3.0f, 0.5f},
    };
    for (const VolumeCase& c : cases) {
        ASSERT_TRUE(audio_->SetBusVolume("Master", c.master));
        ASSERT_TRUE(audio_->SetBusVolume("Music", c.music));
        ASSERT_TRUE(audio_->SetBusVolume("Sfx", c.sfx));
        AudioPlayer player = audio_->Play(kClick, c.bus);
        player.SetVolume(c.player);
        EXPECT_FLOAT_EQ(backend_->GetGain(player.GetId()), c.gain)
            << c.master << " " << c.music << " " << c.sfx << " " << c.bus << " " << c.player;
    }
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(AudioTest, BusVolumesAreClampedAndKnownByName) {
    AudioPlayer playing = audio_->Play(kClick, "Sfx");
    audio_->SetBusVolume("Sfx", 0.25f);
    EXPECT_FLOAT_EQ(backend_->GetGain(playing.GetId()), 0.25f) << "a bus change reaches players";

    // An out-of-range volume is accepted and limited, so the call still returns true.
    EXPECT_TRUE(audio_->SetBusVolume("Music", 7.0f));
    EXPECT_FLOAT_EQ(audio_->GetBusVolume("Music"), 1.0f);
    EXPECT_TRUE(audio_->SetBusVolume("Music", -0.5f));
    EXPECT_FLOAT_EQ(audio_->GetBusVolume("Music"), 0.0f);
    EXPECT_FLOAT_EQ(audio_->GetBusVolume("Master"), 1.0f);
    EXPECT_THAT(errors_, IsEmpty());

    EXPECT_FALSE(audio_->SetBusVolume("Voice", 0.5f));
    EXPECT_FLOAT_EQ(audio_->GetBusVolume("Voice"), 0.0f);
    // Setting and reading the unknown bus each report an error, which makes two.
    ASSERT_THAT(errors_, SizeIs(2));
    EXPECT_THAT(errors_[0], HasSubstr("unknown bus 'Voice'"));
}

TEST(AudioBusVolumesTest, ClampTakesNanAsSilence) {
    // Comparisons with NaN are false, so a plain range limit would let it through into the gain.
    EXPECT_FLOAT_EQ(AudioBusVolumes::Clamp(std::nanf("")), 0.0f);
    EXPECT_FLOAT_EQ(AudioBusVolumes::Clamp(0.3f), 0.3f);
}

TEST(AudioBusTest, NamesRoundTrip) {
    for (AudioBus bus : {AudioBus::Master, AudioBus::Music, AudioBus::Sfx}) {
        EXPECT_EQ(AudioBusFromName(AudioBusName(bus)), bus);
    }
    EXPECT_EQ(AudioBusFromName("Voice"), std::nullopt);
}

TEST(RecordingAudioBackendTest, OneShotsFinishAfterTheNominalLengthLoopsNever) {
    RecordingAudioBackend backend(1.0);
    std::string error;
    const AudioPlayerId shot = backend.Play("a.ogg", AudioBus::Sfx, false, error);
    const AudioPlayerId loop = backend.Play("b.ogg", AudioBus::Music, true, error);

    // 59 frames come to about 0.983 seconds, just short of the nominal 1.0. The next one reaches
    // it, with 1e-9 added to cover rounding in the summed sixtieths.
    for (int frame = 0; frame < 59; ++frame)
        backend.Update(1.0 / 60.0);
    EXPECT_TRUE(backend.IsPlaying(shot));
    backend.Update(1.0 / 60.0 + 1e-9);
    EXPECT_FALSE(backend.IsPlaying(shot));
    EXPECT_TRUE(backend.IsPlaying(loop));
    EXPECT_THAT(backend.GetLog(), SizeIs(2)) << "finishing is not a stop";
}

TEST(RecordingAudioBackendTest, NoNominalLengthMeansOneShotsPlayOn) {
    RecordingAudioBackend backend;
    std::string error;
    const AudioPlayerId shot = backend.Play("a.ogg", AudioBus::Sfx, false, error);
    backend.Update(3600.0);

    EXPECT_TRUE(backend.IsPlaying(shot));
    // Only one play was made, so the following id belongs to no player.
    EXPECT_FALSE(backend.IsPlaying(shot + 1));
    backend.Stop(shot + 1);
    EXPECT_THAT(backend.GetLog(), SizeIs(1)) << "stopping an unknown id records nothing";
}

TEST(RecordingAudioBackendTest, DisabledLogRecordsNothingButPlaysOn) {
    RecordingAudioBackend backend;
    std::string error;
    backend.SetLogEnabled(false);
    backend.Play("a.ogg", AudioBus::Sfx, false, error);
    backend.SetLogEnabled(true);
    backend.Play("b.ogg", AudioBus::Sfx, false, error);

    ASSERT_THAT(backend.GetLog(), SizeIs(1));
    // Sequence numbers go on counting while the log is off: the unlogged play took 0, so this one
    // has 1.
    EXPECT_EQ(backend.GetLog()[0].sequence, 1u);
    EXPECT_EQ(backend.GetPlayingCount(), 2u);
}

}  // namespace
}  // namespace engine
