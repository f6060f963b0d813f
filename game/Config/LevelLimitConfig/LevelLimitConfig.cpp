/*
 * Tests counts against a named limit and merges limits of the same name. Only the kPlantNum limit
 * can refuse; other names pass every test.
 */
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "game/BattleManager/BattleManager.h"

void LevelLimitConfig::Fields(engine::FieldVisitor& visit) {
    visit("limitName", limitName);
    visit("limitNum", limitNum, {.min = 0});
}

bool LevelLimitConfig::LimitTest(int n) const {
    if (limitName != kPlantNum)
        return true;
    return LimitTest(n, BattleManager::Get().GetPlantNum());
}

bool LevelLimitConfig::LimitTest(int n, int present) const {
    if (limitName != kPlantNum)
        return true;
    // Reaching the limit is allowed: with limitNum 10 and 8 present, n = 2 passes and n = 3 fails.
    return present + n <= limitNum;
}

void LevelLimitConfig::LimitChange(const LevelLimitConfig& other) {
    // The smaller number wins, so merging never loosens a limit.
    if (other.limitName == limitName)
        limitNum = std::min(limitNum, other.limitNum);
}

std::shared_ptr<engine::Resource> LevelLimitConfig::Clone() const {
    return std::make_shared<LevelLimitConfig>(*this);
}
