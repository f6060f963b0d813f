/*
 * Turns the level and debuff paths of a parsed command line into loaded resources and hands them
 * to the game's managers. Apply loads the level, checks that it can be played, then loads the
 * debuffs, and writes to the managers only once all of that has worked, so a failure leaves their
 * battle settings as they were. The helpers report through one shared `error` string.
 */
#include "app/BattleLaunch.h"

#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ResourceLoader.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/GameServices/GameServices.h"
#include "game/Global/Global.h"

namespace app {

namespace {

std::shared_ptr<BattleConfig> LoadPlayableLevel(GameServices& services, const std::string& path,
                                                std::string& error) {
    std::shared_ptr<BattleConfig> battle = services.Resources().Load<BattleConfig>(path);
    if (!battle) {
        error = services.Resources().LastError();
        return nullptr;
    }
    ConfigReporter reporter(path);
    // With no handler set, the messages are read from the reporter afterwards: the last one
    // becomes the error of an unplayable level, or all go to stderr when the level passes.
    reporter.SetHandler(nullptr);
    const engine::SceneRegistry& scenes = services.GetTree().GetScenes();
    const bool playable =
        battle->Validate(reporter, [&scenes](std::string_view scene) { return scenes.Has(scene); });
    if (!playable) {
        error = reporter.Empty() ? path + ": the level cannot be played"
                                 : reporter.Messages().back();
        return nullptr;
    }
    for (const std::string& message : reporter.Messages())
        std::cerr << "lanedefence: " << message << '\n';
    return battle;
}

// Stops at the first path that fails. Debuffs loaded before it stay in `debuffs`, a local list
// that Apply then drops.
bool LoadDebuffs(engine::ResourceLoader& resources, const std::vector<std::string>& paths,
                 std::vector<std::shared_ptr<LevelDebuffConfig>>& debuffs, std::string& error) {
    for (const std::string& path : paths) {
        std::shared_ptr<LevelDebuffConfig> debuff = resources.Load<LevelDebuffConfig>(path);
        if (!debuff) {
            error = resources.LastError();
            return false;
        }
        debuffs.push_back(std::move(debuff));
    }
    return true;
}

void PrintError(const std::string& message) {
    std::cerr << message << '\n';
}

}  // namespace

bool BattleLaunch::Apply(const CommandLine& line, GameServices& services, std::string& error) {
    engine::ResourceLoader& resources = services.Resources();
    // The one failure goes back to the caller, not to the loader's own report as well.
    resources.SetErrorHandler(nullptr);
    std::shared_ptr<BattleConfig> battle = LoadPlayableLevel(services, line.level, error);
    std::vector<std::shared_ptr<LevelDebuffConfig>> debuffs;
    // The && skips the debuffs after a failed level, so `error` keeps the level's message.
    const bool loaded = battle && LoadDebuffs(resources, line.debuffs, debuffs, error);
    // Set on both outcomes, before the early return, so load failures after this point reach
    // stderr through PrintError.
    resources.SetErrorHandler(PrintError);
    if (!loaded)
        return false;
    BattleManager& battleManager = services.GetBattleManager();
    battleManager.currentBattleConfig = std::move(battle);
    battleManager.battleDifficult = line.difficulty;
    battleManager.debuff = std::move(debuffs);
    services.GetGlobal().playerNum = line.players;
    return true;
}

}  // namespace app
