#pragma once

#include <string>

#include "app/CommandLine.h"

class GameServices;

namespace app {

// Hands the battle that the command line names over to the game, as the front end would:
// the level into BattleManager.currentBattleConfig, the difficulty into battleDifficult, the
// debuffs in the given order into debuff, and the player count into Global.playerNum.
class BattleLaunch {
public:
    // False, with one line in `error` and nothing handed over, when the level or a debuff
    // cannot be loaded or the level cannot be played. Faults that the level check fixes are
    // reported on stderr, one line each, and the battle goes ahead.
    static bool Apply(const CommandLine& line, GameServices& services, std::string& error);
};

}  // namespace app
