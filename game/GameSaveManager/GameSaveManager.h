#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/SceneTree.h"

// The player's progress, kept in "save.json" in the user folder: per level save key, whether
// the level was won at each difficulty and with which debuffs. The file is one object of
// levels, each an object of flags:
//     {"Level1": {"Normal": true, "Difficult": false, "Nightmare": false, "Fog": true}}
// Read once when made; a damaged file is kept aside as save.json.bak and the game starts from
// an empty save. SaveGame writes it atomically and logs each level as a "save" event.
class GameSaveManager {
public:
    // A level's flags by key; a missing debuff key reads (and is added) as false.
    using SaveLevel = std::map<std::string, bool>;

    static constexpr std::array<std::string_view, 3> kDifficultKeys = {"Normal", "Difficult",
                                                                       "Nightmare"};

    GameSaveManager(engine::SceneTree& tree, std::string filePath);

    static GameSaveManager& Get();

    const std::string& GetFilePath() const { return filePath_; }

    // The level's live flags, "Normal", "Difficult" and "Nightmare" always among them; what
    // is changed in it is what SaveGame writes. A level without a save key gets flags that
    // are never saved, after a message.
    SaveLevel& GetSaveLevel(const std::string& saveKey);
    void SaveGame();

    // Marks a level won with a debuff. The way to write debuff flags: a key that is empty or
    // a difficulty's would corrupt the level's flags, so it is refused with a message.
    static void SetDebuffFlag(SaveLevel& level, const std::string& debuffKey);

private:
    static SaveLevel NewLevel();
    static bool IsDifficultKey(std::string_view key);

    void Load();
    // False and the reason when the file holds something else than a save.
    bool ReadFrom(const nlohmann::json& contents, std::string& error);

    engine::SceneTree& tree_;
    std::string filePath_;
    std::map<std::string, SaveLevel> levels_;
    SaveLevel unsaved_;
};
