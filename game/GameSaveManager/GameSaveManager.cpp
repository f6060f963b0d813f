/*
 * Keeps the flags of all levels in memory between one read in the constructor and the writes of
 * SaveGame. GetSaveLevel hands out references into that map, so callers change the flags in place
 * and then call SaveGame to put them on disk.
 */
#include "game/GameSaveManager/GameSaveManager.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "game/GameServices/GameServices.h"
#include "game/GameServices/UserJsonFile/UserJsonFile.h"

GameSaveManager::GameSaveManager(engine::SceneTree& tree, std::string filePath)
    : tree_(tree), filePath_(std::move(filePath)) {
    Load();
}

GameSaveManager& GameSaveManager::Get() {
    return GameServices::Get().GetGameSaveManager();
}

GameSaveManager::SaveLevel& GameSaveManager::GetSaveLevel(const std::string& saveKey) {
    if (saveKey.empty()) {
        std::cerr << "GameSaveManager: a level without a saveKey; its progress is not saved\n";
        // There is one unsaved_ for all levels without a key, and each such call resets it, also
        // for holders of an earlier reference.
        unsaved_ = NewLevel();
        return unsaved_;
    }
    // Only a new entry gets the default flags; a known level keeps its own. References into a
    // std::map stay valid while other levels are added.
    auto [it, inserted] = levels_.try_emplace(saveKey);
    if (inserted)
        it->second = NewLevel();
    return it->second;
}

void GameSaveManager::SaveGame() {
    nlohmann::json contents = nlohmann::json::object();
    for (const auto& [saveKey, flags] : levels_)
        contents[saveKey] = flags;
    // The save events are logged only after the write succeeded, so the log does not report
    // progress that is not on disk.
    if (!UserJsonFile::Write(filePath_, contents))
        return;
    for (const auto& [saveKey, flags] : levels_)
        tree_.Log("save", {{"saveKey", saveKey}, {"flags", flags}});
}

void GameSaveManager::SetDebuffFlag(SaveLevel& level, const std::string& debuffKey) {
    if (debuffKey.empty() || IsDifficultKey(debuffKey)) {
        std::cerr << "GameSaveManager: refused debuff saveKey '" << debuffKey
                  << "': it must be set and differ from Normal, Difficult and Nightmare\n";
        return;
    }
    level[debuffKey] = true;
}

GameSaveManager::SaveLevel GameSaveManager::NewLevel() {
    SaveLevel level;
    for (std::string_view key : kDifficultKeys)
        level.emplace(key, false);
    return level;
}

bool GameSaveManager::IsDifficultKey(std::string_view key) {
    return std::find(kDifficultKeys.begin(), kDifficultKeys.end(), key) != kDifficultKeys.end();
}

void GameSaveManager::Load() {
    const std::optional<nlohmann::json> contents = UserJsonFile::Read(filePath_);
    if (!contents)
        return;
    std::string error;
    if (!ReadFrom(*contents, error)) {
        // ReadFrom fills levels_ as it goes, so a fault in the third level leaves the first two
        // behind. They are dropped to start from an empty save.
        levels_.clear();
        UserJsonFile::KeepAside(filePath_, error);
    }
}

bool GameSaveManager::ReadFrom(const nlohmann::json& contents, std::string& error) {
    if (!contents.is_object()) {
        error = "expected an object of levels";
        return false;
    }
    for (const auto& [saveKey, flags] : contents.items()) {
        if (!flags.is_object()) {
            error = saveKey + ": expected an object of flags";
            return false;
        }
        // Going through GetSaveLevel puts the difficulty flags in first, so {"Level1": {"Fog":
        // true}} still ends up with all three, each false.
        SaveLevel& level = GetSaveLevel(saveKey);
        for (const auto& [key, flag] : flags.items()) {
            if (!flag.is_boolean()) {
                error = saveKey + "." + key + ": expected true or false";
                return false;
            }
            level[key] = flag.get<bool>();
        }
    }
    return true;
}
