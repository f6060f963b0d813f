#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Signal.h"

// The player's options, kept in "settings.json" in the user folder: the music and effect
// volumes in the options sliders' units (0 silent .. 100 full, linear), full screen and
// whether the window keeps the canvas's aspect ratio when scaled (else it stretches).
// Read once when made; written atomically whenever a value really changes, and then
// `changed` tells the app to apply the window settings.
class GameSettings {
public:
    static constexpr double kMaxVolume = 100.0;

    explicit GameSettings(std::string filePath);

    const std::string& GetFilePath() const { return filePath_; }

    double GetMusicVolume() const { return musicVolume_; }
    // Clamped to 0 .. kMaxVolume.
    void SetMusicVolume(double volume);
    double GetSfxVolume() const { return sfxVolume_; }
    void SetSfxVolume(double volume);
    bool IsFullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen);
    bool IsKeepAspect() const { return keepAspect_; }
    void SetKeepAspect(bool keepAspect);

    engine::Signal<> changed;

private:
    static double ClampVolume(double volume);

    void Load();
    // False and the reason when the file holds something else than settings.
    bool ReadFrom(const nlohmann::json& contents, std::string& error);
    template <class T>
    void Change(T& field, T value);

    std::string filePath_;
    double musicVolume_ = kMaxVolume;
    double sfxVolume_ = kMaxVolume;
    bool fullScreen_ = false;
    bool keepAspect_ = true;
};
