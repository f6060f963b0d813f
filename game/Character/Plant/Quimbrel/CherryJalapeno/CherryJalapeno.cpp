/*
 * Once ready, plays one burn sound, burns up to three rows at the plant's x, logs the summed
 * targets and removes the plant.
 */
#include "game/Character/Plant/Quimbrel/CherryJalapeno/CherryJalapeno.h"

#include <algorithm>

#include "game/BattleManager/BattleManager.h"
#include "game/Character/Plant/PlantRowBurn/PlantRowBurn.h"

namespace {

const PlantOneUseSpec kSpec{.readyFactor = 1.0f};

}  // namespace

CherryJalapeno::CherryJalapeno() : PlantOneUse("CherryJalapeno", kSpec) {}

void CherryJalapeno::ReadyOver() {
    BattleManager& battle = BattleManager::Get();
    SoundPlay(PlantRowBurn::kSound);
    const int rows = battle.GetBattleGridNum().y;
    const float x = GetGlobalPosition().x;
    int targets = 0;
    // Clamped to the lawn: with 5 rows, row 0 burns 0 and 1, and row 4 burns 3 and 4.
    for (int row = std::max(gridPos.y - 1, 0); row <= std::min(gridPos.y + 1, rows - 1); ++row)
        targets += PlantRowBurn::Burn(*this, rangeEffectComponent, row,
                                      {x, battle.GetLineHeight(row)});
    EffectLog(targets);
    Destroy();
}
