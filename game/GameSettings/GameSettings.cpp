/*
 * Holds the player's options in memory and mirrors them to a JSON file. The constructor loads the
 * file once; after that each setter goes through Change, which stores the value, writes the file
 * and emits the signal.
 */
#include "game/GameSettings/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/GameServices/UserJsonFile/UserJsonFile.h"

namespace {

// Both ReadFrom and Change use these keys. Renaming one makes the value in an existing file count
// as missing, so it falls back to its default.
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kSfxVolume = "sfxVolume";
constexpr const char* kFullScreen = "fullScreen";
constexpr const char* kKeepAspect = "keepAspect";

// A missing key keeps its default, so a file from an older game still loads; a key of the
// wrong kind means the file is not ours to trust.
bool ReadNumber(const nlohmann::json& contents, const char* key, double& value,
                std::string& error) {
    auto it = contents.find(key);
    if (it == contents.end())
        return true;
    // Whole numbers pass too, so 50 and 50.0 read the same.
    if (!it->is_number()) {
        error = std::string(key) + ": expected a number";
        return false;
    }
    value = it->get<double>();
    return true;
}

bool ReadFlag(const nlohmann::json& contents, const char* key, bool& value, std::string& error) {
    auto it = contents.find(key);
    if (it == contents.end())
        return true;
    if (!it->is_boolean()) {
        error = std::string(key) + ": expected true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

}  // namespace

GameSettings::GameSettings(std::string filePath) : filePath_(std::move(filePath)) {
    Load();
}

void GameSettings::SetMusicVolume(double volume) {
    Change(musicVolume_, ClampVolume(volume));
}

void GameSettings::SetSfxVolume(double volume) {
    Change(sfxVolume_, ClampVolume(volume));
}

void GameSettings::SetFullScreen(bool fullScreen) {
    Change(fullScreen_, fullScreen);
}

void GameSettings::SetKeepAspect(bool keepAspect) {
    Change(keepAspect_, keepAspect);
}

double GameSettings::ClampVolume(double volume) {
    // NaN is caught first because clamp would let it through, and as NaN never equals itself,
    // Change would then write on each call. Otherwise 130 becomes 100 and -5 becomes 0.
    return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, kMaxVolume);
}

// Values are set without a write or a signal. After a file is kept aside, no new one appears until
// an option changes.
void GameSettings::Load() {
    const std::optional<nlohmann::json> contents = UserJsonFile::Read(filePath_);
    if (!contents)
        return;
    std::string error;
    if (!ReadFrom(*contents, error))
        UserJsonFile::KeepAside(filePath_, error);
}

bool GameSettings::ReadFrom(const nlohmann::json& contents, std::string& error) {
    if (!contents.is_object()) {
        error = "expected an object of settings";
        return false;
    }
    // Read into copies, so a file damaged half-way leaves every default in place.
    double musicVolume = musicVolume_;
    double sfxVolume = sfxVolume_;
    bool fullScreen = fullScreen_;
    bool keepAspect = keepAspect_;
    if (!ReadNumber(contents, kMusicVolume, musicVolume, error) ||
        !ReadNumber(contents, kSfxVolume, sfxVolume, error) ||
        !ReadFlag(contents, kFullScreen, fullScreen, error) ||
        !ReadFlag(contents, kKeepAspect, keepAspect, error))
        return false;
    // A number out of range is not damage: 250 loads as 100.
    musicVolume_ = ClampVolume(musicVolume);
    sfxVolume_ = ClampVolume(sfxVolume);
    fullScreen_ = fullScreen;
    keepAspect_ = keepAspect;
    return true;
}

template <class T>
void GameSettings::Change(T& field, T value) {
    // Setters clamp first, so asking for 150 at full volume changes nothing and writes nothing.
    if (field == value)
        return;
    field = value;
    // All four options are written whichever one changed, since the file is replaced as a whole.
    // The pairs form a JSON object.
    UserJsonFile::Write(filePath_, {{kMusicVolume, musicVolume_},
                                    {kSfxVolume, sfxVolume_},
                                    {kFullScreen, fullScreen_},
                                    {kKeepAspect, keepAspect_}});
    // Comes last, so listeners read the new value.
    changed.Emit();
}
