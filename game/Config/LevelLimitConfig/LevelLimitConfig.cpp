#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"

#include <algorithm>

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/BattleManager/BattleManager.h"

void LevelLimitConfig::Read(const engine::JsonReader& reader) {
    reader.Read("limitName", limitName);
    reader.Read("limitNum", limitNum);
}

void LevelLimitConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("limitName", limitName);
    writer.Write("limitNum", limitNum);
}

bool LevelLimitConfig::LimitTest(int n) const {
    if (limitName != kPlantNum)
        return true;
    return LimitTest(n, BattleManager::Get().GetPlantNum());
}

bool LevelLimitConfig::LimitTest(int n, int present) const {
    if (limitName != kPlantNum)
        return true;
    return present + n <= limitNum;
}

void LevelLimitConfig::LimitChange(const LevelLimitConfig& other) {
    if (other.limitName == limitName)
        limitNum = std::min(limitNum, other.limitNum);
}

std::shared_ptr<engine::Resource> LevelLimitConfig::Clone() const {
    return std::make_shared<LevelLimitConfig>(*this);
}
