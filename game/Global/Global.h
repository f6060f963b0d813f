#pragma once

#include <array>
#include <string>

#include "engine/core/SceneTree.h"
#include "game/Global/AudioStreamMP3/AudioStreamMP3.h"
#include "game/Global/PlayerNum/PlayerNum.h"

// What the whole game shares that is not about a battle: where the game runs from, the debug
// switches, the players and their keys, and the way from one scene to the next.
class Global {
public:
    static constexpr int kDirectionCount = 4;

    explicit Global(engine::SceneTree& tree);

    static Global& Get();

    // The folder of the executable, without a trailing "/".
    std::string gamePath;
    bool debug = false;
    bool debugShowInformation = false;
    PlayerNum playerNum;
    // Per player the input actions for up, down, left and right.
    std::array<std::array<std::string, kDirectionCount>, PlayerNum::kMax> playerKey = {{
        {"P1Up", "P1Down", "P1Left", "P1Right"},
        {"P2Up", "P2Down", "P2Left", "P2Right"},
        {"P3Up", "P3Down", "P3Left", "P3Right"},
    }};

    // Both take effect at the end of the frame, also while the tree is paused; the new scene
    // runs unpaused. An unknown scene is reported and the current one stays.
    void SceneChange(const std::string& scene);
    void SceneReload();
    // Any file path, absolute ones included, unlike the game's data paths.
    AudioStreamMP3 LoadMP3(const std::string& path, bool loop) const;

private:
    static std::string ExecutableFolder();

    engine::SceneTree& tree_;
};
