/*
 * Plays out the plant's whole life in one coroutine, started as soon as it is ready: wait, range
 * effect, graves and sweets, log entry, second wait, own destruction.
 */
#include "game/Character/Plant/Normal/Candy/Candy.h"

#include <memory>

#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Particles/Candy/CandyThrowParticles/CandyThrowParticles.h"

Candy::Candy() : BattlePlantKind("Candy") {}

void Candy::PlantReady() {
    // A width of 2.5 cells reaches 1.25 cells each way from the middle: into the neighbouring
    // cells, which begin at 0.5, but short of their far edges at 1.5.
    AttackAreaFit(kAreaCells);
    StartCoroutine(Act());
}

engine::Task Candy::Act() {
    co_await GetTree()->CreateTimer(kActWait);
    // The plant may be gone after the wait; then neither the effect nor the clearing happens.
    if (IsDestroyed())
        co_return;
    const int targets = rangeEffectComponent ? rangeEffectComponent->Execute() : 0;
    // Clear() does its work while the log's argument is built, so dropping this log call would
    // also leave the graves standing.
    EffectLog(targets, {{"graves", Clear()}});
    co_await GetTree()->CreateTimer(kGoWait);
    Destroy();
}

nlohmann::json Candy::Clear() {
    BattleManager& battle = BattleManager::Get();
    const engine::Vector2i gridNum = battle.GetBattleGridNum();
    nlohmann::json graves = nlohmann::json::array();
    // At cell (0, 2) x runs from -1 to 1 and the column at -1 is skipped, which leaves at most six
    // cells.
    for (int x = gridPos.x - 1; x <= gridPos.x + 1; ++x) {
        for (int y = gridPos.y - 1; y <= gridPos.y + 1; ++y) {
            if (x < 0 || x >= gridNum.x || y < 0 || y >= gridNum.y)
                continue;
            const engine::Vector2i cell{x, y};
            // The cast gives null both for a cell without a tombstone and for an object of another
            // type.
            if (auto* tombstone = dynamic_cast<Tombstone*>(battle.GetGridCell(cell).GetTombstone())) {
                tombstone->Destroy();
                graves.push_back({x, y});
            }
            std::unique_ptr<engine::Node> sweets =
                GetTree()->GetScenes().Instantiate(CandyThrowParticles::kScenePath);
            // The plain pointer is taken before the move empties `sweets`; the position is set
            // once the node has its parent, since a global position depends on it.
            auto* placed = dynamic_cast<engine::Node2D*>(sweets.get());
            if (!placed)
                continue;
            ObjectManager::Get().AddChild(std::move(sweets));
            placed->SetGlobalPosition(battle.GetCellPos(cell));
        }
    }
    return graves;
}
