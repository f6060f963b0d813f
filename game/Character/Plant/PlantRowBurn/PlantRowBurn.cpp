/*
 * Burns one lane for a plant: flames first, then the range effect on the enemies found there. A
 * null effect still leaves the flames but returns 0.
 */
#include "game/Character/Plant/PlantRowBurn/PlantRowBurn.h"

#include "game/BattleManager/BattleManager.h"
#include "game/Particles/Fire/ParticlesFire/ParticlesFire.h"

int PlantRowBurn::Burn(const BattleCharacter& burner, RangeEffectComponent* effect, int row,
                       engine::Vector2 first) {
    FiresCreate(burner.gridPos.x, row, first);
    const std::vector<BattleCharacter*> targets = Targets(burner, row);
    return effect ? effect->ExecuteArray(targets) : 0;
}

// For column 3 of 9, the fires come at `first`, then columns 2, 1, 0, then 4 to 8. The burner's
// column is skipped by both loops because `first` stands for it, so each column gets one fire.
void PlantRowBurn::FiresCreate(int column, int row, engine::Vector2 first) {
    BattleManager& battle = BattleManager::Get();
    PooledEffect::Create(ParticlesFire::kScenePath, first);
    for (int x = column - 1; x >= 0; --x)
        PooledEffect::Create(ParticlesFire::kScenePath, battle.GetCellPos(engine::Vector2i{x, row}));
    const int columns = battle.GetBattleGridNum().x;
    for (int x = column + 1; x < columns; ++x)
        PooledEffect::Create(ParticlesFire::kScenePath, battle.GetCellPos(engine::Vector2i{x, row}));
}

std::vector<BattleCharacter*> PlantRowBurn::Targets(const BattleCharacter& burner, int row) {
    BattleManager& battle = BattleManager::Get();
    const std::vector<BattleCharacter*> lane = battle.GetRowCharacter(row, true);
    if (lane.empty())
        return {};
    return battle.GetTargetCharacterFromArray(burner.camp, lane);
}
