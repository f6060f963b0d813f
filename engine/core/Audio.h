#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/AudioBackend.h"
#include "engine/core/AudioBus.h"
#include "engine/core/AudioBusVolumes.h"
#include "engine/core/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/SoundSet.h"

namespace engine {

// The game's way to make sound: buses "Master", "Music" and "Sfx" with linear volumes
// (0 .. 1), and players started from data paths.
//
// A data path names either a file ("Assets/Audio/BGM/Battle.ogg") or a sound set: a folder,
// written without an extension ("Assets/Audio/Effect/Fire/Fire") or with a trailing "/",
// whose .wav/.ogg/.mp3 files are variants, one picked uniformly per play with the Random
// given here (which must outlive this). A path once found is cached; a folder is listed
// once, so files added later are not seen, while a missing file is looked for on every try.
// Absolute paths and ".." are refused.
//
// Whatever goes wrong (refused path, missing file, unknown bus, undecodable file) is
// reported as one line to the error sink and gives a null player; nothing throws.
// Scene changes should call StopAll(); per frame, Update().
class Audio {
public:
    // Data path -> file-system path, or an empty string to refuse it.
    using PathResolver = std::function<std::string(const std::string& dataPath)>;
    using ErrorSink = std::function<void(const std::string& message)>;

    // Paths resolve as dataRoot + "/" + path until SetPathResolver replaces that.
    // Errors go to stderr until SetErrorSink replaces that.
    Audio(std::shared_ptr<AudioBackend> backend, Random& random, std::string dataRoot);

    // Also forgets every path looked up so far.
    void SetPathResolver(PathResolver resolver);
    void SetErrorSink(ErrorSink sink);

    AudioPlayer Play(const std::string& path, std::string_view bus, bool loop = false);
    // A file the user put outside the data root (their own music): any path, not cached.
    AudioPlayer PlayUserFile(const std::string& filePath, std::string_view bus, bool loop = false);
    // Decodes every file the path stands for now, so its first play does not stall a frame.
    bool Preload(const std::string& path);

    // False (and an error line) for an unknown bus. Values are clamped to 0 .. 1.
    bool SetBusVolume(std::string_view bus, float volume);
    // 0 (and an error line) for an unknown bus.
    float GetBusVolume(std::string_view bus) const;

    void StopAll();
    void Update(double delta);

    // Every sound that starts: the file chosen (data path, or the user file's path) and the
    // bus name. The game logs it as its "sound" event.
    Signal<const std::string&, const std::string&> played;

private:
    static bool IsSafeDataPath(std::string_view path);
    static bool NamesSoundSet(const std::string& path);

    // Reports an unknown bus, naming the sound when there is one.
    std::optional<AudioBus> FindBus(std::string_view bus, std::string_view soundPath) const;
    const SoundSet* FindSounds(const std::string& path);
    const SoundSet* IndexFolder(const std::string& path, const std::string& folder);
    AudioPlayer Start(const std::string& filePath, const std::string& shownPath, AudioBus bus,
                      bool loop);
    void Report(const std::string& message) const;

    std::shared_ptr<AudioBackend> backend_;
    Random* random_;
    std::string dataRoot_;
    PathResolver resolver_;
    ErrorSink errorSink_;
    AudioBusVolumes buses_;
    std::unordered_map<std::string, SoundSet> sounds_;
};

}  // namespace engine
