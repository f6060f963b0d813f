/*
 * Opens an SDL audio backend for each fixture test and drives it by file path and player id,
 * through loading, playing and stopping. Tests that need a generated tone skip themselves when it
 * is absent. The last test makes opening fail instead and checks the silent replacement. The
 * driver name is an environment variable shared by the whole process, so it has to be set before a
 * backend is opened, and the last test puts back what it found.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/RecordingAudioBackend.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::SizeIs;

const fs::path kDataRoot = fs::path(LD_BINARY_DIR) / "data";
const std::string kToneFolder = "Assets/Audio/Test/";

// Runs on SDL's dummy audio driver, which mixes without a device: tests never need (or make
// noise on) a sound card.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        // A second backend cannot open while one is alive, so this relies on the previous fixture
        // having given up the device when it was destroyed.
        backend_ = SdlAudioBackend::Open(error);
        ASSERT_NE(backend_, nullptr) << error;
    }
    // Empty when the generated tone is there, else why the test cannot run.
    static std::string MissingTone(const std::string& file) {
        if (fs::exists(kDataRoot / file))
            return {};
        return (kDataRoot / file).string() +
               " is missing: the build's test-tone generator has not made it";
    }

    std::unique_ptr<SdlAudioBackend> backend_;
};

TEST_F(SdlAudioTest, OnlyOneDeviceIsOpenAtATime) {
    std::string error;
    EXPECT_EQ(SdlAudioBackend::Open(error), nullptr);
    EXPECT_THAT(error, HasSubstr("already open"));
}

class SdlAudioFormatTest : public SdlAudioTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(SdlAudioFormatTest, DecodesAndPlaysTheTestTone) {
    const std::string file = kToneFolder + "TestTone." + GetParam();
    // GTEST_SKIP returns only from the function it stands in, so the helper hands back a reason
    // and the test body does the skipping.
    if (const std::string why = MissingTone(file); !why.empty())
        GTEST_SKIP() << why;
    const std::string path = (kDataRoot / file).string();
    std::string error;

    ASSERT_TRUE(backend_->Load(path, error)) << path << ": " << error;
    const AudioPlayerId id = backend_->Play(path, AudioBus::Sfx, true, error);
    ASSERT_NE(id, kNoAudioPlayer) << error;
    EXPECT_TRUE(backend_->IsPlaying(id));
    backend_->SetVolume(id, 0.5f);
    backend_->SetBusVolume(AudioBus::Sfx, 0.5f);

    backend_->Stop(id);
    // Runs one tick of a sixtieth of a second after the stop; the id must read as finished
    // afterwards.
    backend_->Update(1.0 / 60.0);
    EXPECT_FALSE(backend_->IsPlaying(id));
}

INSTANTIATE_TEST_SUITE_P(Formats, SdlAudioFormatTest, ::testing::Values("wav", "ogg", "mp3"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SdlAudioTest, StopAllHaltsEveryChannelAndIdsStayDistinct) {
    const std::string file = kToneFolder + "TestTone.wav";
    if (const std::string why = MissingTone(file); !why.empty())
        GTEST_SKIP() << why;
    const std::string path = (kDataRoot / file).string();
    std::string error;
    std::vector<AudioPlayerId> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(backend_->Play(path, AudioBus::Music, true, error));
    backend_->Stop(ids[0]);
    // Stopping ids[0] frees a channel that this sound may take over. The old id must stay dead, or
    // its holder would be asking about, or stopping, another sound.
    ids.push_back(backend_->Play(path, AudioBus::Music, true, error));

    EXPECT_NE(ids[3], ids[0]) << "a reused channel gets a new id";
    EXPECT_FALSE(backend_->IsPlaying(ids[0]));
    EXPECT_TRUE(backend_->IsPlaying(ids[3]));
    backend_->StopAll();
    for (AudioPlayerId id : ids)
        EXPECT_FALSE(backend_->IsPlaying(id));
}

TEST_F(SdlAudioTest, UndecodableFileIsAnErrorNotACrash) {
    const fs::path broken = fs::temp_directory_path() / "ld_sdl_audio_broken.ogg";
    std::ofstream(broken) << "this is not an ogg stream";
    std::string error;

    EXPECT_FALSE(backend_->Load(broken.string(), error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the message checked below can only come from Play, not from the Load before
    // it.
    error.clear();
    EXPECT_EQ(backend_->Play(broken.string(), AudioBus::Sfx, false, error), kNoAudioPlayer);
    EXPECT_FALSE(error.empty()) << "the cached failure is reported again";
    fs::remove(broken);
}

TEST_F(SdlAudioTest, AudioFrontPlaysTheToneSoundSet) {
    if (const std::string why = MissingTone(kToneFolder + "TestTone.wav"); !why.empty())
        GTEST_SKIP() << why;
    // Ownership moves to the shared pointer and backend_ is null from here on, so the rest of the
    // test goes through audio.
    std::shared_ptr<AudioBackend> shared = std::move(backend_);
    Random random(7);
    Audio audio(shared, random, kDataRoot.string());
    std::vector<std::string> errors;
    audio.SetErrorSink([&](const std::string& message) { errors.push_back(message); });

    AudioPlayer player = audio.Play(kToneFolder, "Sfx", true);

    EXPECT_TRUE(player.IsPlaying());
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    player.Destroy();
}

// SDL reads the driver name when its audio starts, so a bogus one stands for a missing device.
TEST(SdlAudioFallbackTest, NoDeviceGivesASilentBackendAndOneLine) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the setenv below may invalidate the text that getenv points to.
    const std::optional<std::string> saved =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::vector<std::string> lines;

    std::shared_ptr<AudioBackend> backend =
        SdlAudioBackend::OpenOrSilent([&](const std::string& line) { lines.push_back(line); });

    // Restored before the first ASSERT, which would return early on failure and leave the bogus
    // driver set for later tests in the same process.
    if (saved) {
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("without sound"));
    auto* silent = dynamic_cast<RecordingAudioBackend*>(backend.get());
    ASSERT_NE(silent, nullptr);
    std::string error;
    // The silent backend still hands out a valid id, even for a file this test never made, so
    // callers can go on as if there were sound.
    EXPECT_NE(silent->Play("any.ogg", AudioBus::Sfx, false, error), kNoAudioPlayer);
    EXPECT_TRUE(silent->GetLog().empty()) << "the stand-in keeps no log";
}

}  // namespace
}  // namespace engine
