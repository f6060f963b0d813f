/*
 * Turns data paths into files and starts them through the backend on a named bus. Play checks the
 * bus, has FindSounds look the path up in the cache or on disk, picks one file of the set and
 * hands it to Start, which announces it and wraps the backend's id in a player. PlayUserFile goes
 * to Start without the path rules, the resolver or the cache. Failures are reported through the
 * error sink and come back as a null player, false or zero.
 */
#include "engine/core/Audio.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

bool IsSoundFileName(const fs::path& file) {
    std::string extension = file.extension().string();
    // Lower case lets "Hit.OGG" count as well. The parameter is an unsigned char because tolower
    // is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wav" || extension == ".ogg" || extension == ".mp3";
}

std::string WithoutTrailingSlash(std::string path) {
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

Audio::Audio(std::shared_ptr<AudioBackend> backend, Random& random, std::string dataRoot)
    : backend_(std::move(backend)), random_(&random), dataRoot_(std::move(dataRoot)) {
    // Reads dataRoot_ through this, so the default resolver is tied to this object's address. With
    // an empty root the path is used as it is, since a leading "/" would make it absolute.
    resolver_ = [this](const std::string& dataPath) {
        return dataRoot_.empty() ? dataPath : dataRoot_ + "/" + dataPath;
    };
    errorSink_ = [](const std::string& message) { std::cerr << message << '\n'; };
}

void Audio::SetPathResolver(PathResolver resolver) {
    resolver_ = std::move(resolver);
    // The cached sets hold file paths made by the old resolver.
    sounds_.clear();
}

void Audio::SetErrorSink(ErrorSink sink) {
    errorSink_ = std::move(sink);
}

AudioPlayer Audio::Play(const std::string& path, std::string_view bus, bool loop) {
    // The bus is checked first, so a wrong name costs no file lookup. A play that fails here or in
    // FindSounds also draws nothing from the random generator.
    const std::optional<AudioBus> target = FindBus(bus, path);
    if (!target)
        return {};
    const SoundSet* sounds = FindSounds(path);
    if (!sounds)
        return {};
    const SoundSet::File& file = sounds->Pick(*random_);
    return Start(file.filePath, file.dataPath, *target, loop);
}

AudioPlayer Audio::PlayUserFile(const std::string& filePath, std::string_view bus, bool loop) {
    const std::optional<AudioBus> target = FindBus(bus, filePath);
    if (!target)
        return {};
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as not found.
    if (!fs::is_regular_file(filePath, ec)) {
        Report("audio: file not found: '" + filePath + "'");
        return {};
    }
    return Start(filePath, filePath, *target, loop);
}

bool Audio::Preload(const std::string& path) {
    const SoundSet* sounds = FindSounds(path);
    if (!sounds)
        return false;
    bool loaded = true;
    for (const SoundSet::File& file : sounds->GetFiles()) {
        std::string error;
        if (!backend_->Load(file.filePath, error)) {
            Report("audio: cannot load '" + file.dataPath + "': " + error);
            // Goes on after a failure, so one call reports each file that does not load.
            loaded = false;
        }
    }
    return loaded;
}

bool Audio::SetBusVolume(std::string_view bus, float volume) {
    const std::optional<AudioBus> target = FindBus(bus, {});
    if (!target)
        return false;
    buses_.Set(*target, volume);
    // Sends the stored value and not the argument, so the backend and GetBusVolume agree after
    // clamping.
    backend_->SetBusVolume(*target, buses_.Get(*target));
    return true;
}

float Audio::GetBusVolume(std::string_view bus) const {
    const std::optional<AudioBus> target = FindBus(bus, {});
    return target ? buses_.Get(*target) : 0.0f;
}

void Audio::StopAll() {
    backend_->StopAll();
}

void Audio::Update(double delta) {
    backend_->Update(delta);
}

bool Audio::IsSafeDataPath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    std::size_t begin = 0;
    // Compares whole parts between slashes: "a/../b" is refused, while "a..b/c.ogg" passes. The <=
    // allows for the empty last part of a path like "a/".
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(begin, end - begin) == "..")
            return false;
        begin = end + 1;
    }
    return true;
}

bool Audio::NamesSoundSet(const std::string& path) {
    // back() needs a non-empty path; FindSounds has refused an empty one by now.
    if (path.back() == '/')
        return true;
    const std::size_t nameStart = path.rfind('/') + 1;  // npos + 1 == 0
    const std::size_t dot = path.rfind('.');
    // A dot in a folder name or at the start of the last name is no extension. "a.b/Fire" has its
    // dot at 1 and its name at 4, so it is a set; "Fire/x.ogg" has them at 6 and 5, so it is a
    // file.
    return dot == std::string::npos || dot <= nameStart;
}

std::optional<AudioBus> Audio::FindBus(std::string_view bus, std::string_view soundPath) const {
    std::optional<AudioBus> found = AudioBusFromName(bus);
    if (!found) {
        std::string message = "audio: unknown bus '" + std::string(bus) + "'";
        if (!soundPath.empty())
            message += " for '" + std::string(soundPath) + "'";
        Report(message + " (buses: Master, Music, Sfx)");
    }
    return found;
}

const SoundSet* Audio::FindSounds(const std::string& path) {
    // Only successful lookups are stored. Adding entries to an unordered_map does not move the
    // others, so the returned pointer holds until SetPathResolver clears the map.
    if (auto it = sounds_.find(path); it != sounds_.end())
        return &it->second;
    if (!IsSafeDataPath(path)) {
        Report("audio: refused path '" + path + "': absolute paths and '..' are not allowed");
        return nullptr;
    }
    const std::string filePath = resolver_(path);
    if (filePath.empty()) {
        Report("audio: refused path '" + path + "': outside the data folder");
        return nullptr;
    }
    if (NamesSoundSet(path))
        return IndexFolder(path, filePath);
    std::error_code ec;
    if (!fs::is_regular_file(filePath, ec)) {
        Report("audio: sound file not found: '" + path + "' (" + filePath + ")");
        return nullptr;
    }
    // A single file becomes a set of one, so Play and Preload treat both kinds alike.
    std::vector<SoundSet::File> files = {{path, filePath}};
    return &sounds_.emplace(path, SoundSet(std::move(files))).first->second;
}

const SoundSet* Audio::IndexFolder(const std::string& path, const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Report("audio: sound set folder not found: '" + path + "' (" + folder + ")");
        return nullptr;
    }
    std::vector<SoundSet::File> files;
    // "Fire" and "Fire/" thus give their files the same data paths, although each spelling is
    // cached on its own.
    const std::string setPath = WithoutTrailingSlash(path);
    // Subfolders are not entered. If the folder cannot be opened, the loop does not run and the
    // empty list is reported below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !IsSoundFileName(it->path()))
            continue;
        const std::string name = it->path().filename().string();
        files.push_back({setPath + "/" + name, it->path().string()});
    }
    if (files.empty()) {
        Report("audio: sound set '" + path + "' has no .wav, .ogg or .mp3 files (" + folder + ")");
        return nullptr;
    }
    // Listing order depends on the file system; name order makes a seeded pick repeatable.
    std::sort(files.begin(), files.end(), [](const SoundSet::File& a, const SoundSet::File& b) {
        return a.dataPath < b.dataPath;
    });
    return &sounds_.emplace(path, SoundSet(std::move(files))).first->second;
}

// The backend opens filePath, while shownPath is what messages and listeners get to see.
AudioPlayer Audio::Start(const std::string& filePath, const std::string& shownPath, AudioBus bus,
                         bool loop) {
    std::string error;
    const AudioPlayerId id = backend_->Play(filePath, bus, loop, error);
    if (id == kNoAudioPlayer) {
        Report("audio: cannot play '" + shownPath + "': " + error);
        return {};
    }
    // Comes after the check, so a sound that failed to start is not announced.
    played.Emit(shownPath, AudioBusName(bus));
    return AudioPlayer(backend_, id);
}

void Audio::Report(const std::string& message) const {
    // An empty sink silences the reports; calling an empty std::function would throw.
    if (errorSink_)
        errorSink_(message);
}

}  // namespace engine
