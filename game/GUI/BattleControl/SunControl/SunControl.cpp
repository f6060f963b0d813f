/*
 * Drops suns from the sky at a set interval while the battle runs, and passes each collected value
 * on as a signal and a log entry.
 */
#include "game/GUI/BattleControl/SunControl/SunControl.h"

#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"

void SunControl::SunCollect(int value) {
    sunCollect.Emit(value);
    nlohmann::json fields{{"value", value}};
    if (const BattleSeedBank* bank = BattleManager::Get().GetSeedBank())
        fields["total"] = bank->sunNum;
    if (engine::SceneTree* tree = GetTree())
        tree->Log("sunCollect", fields);
}

void SunControl::Process(double delta) {
    if (!BattleManager::Get().battleStart || !sunDrop || sunDropTime <= 0.0f)
        return;
    timer += static_cast<float>(delta);
    if (timer <= sunDropTime)
        return;
    // Subtracting keeps the overshoot: with a sunDropTime of 5, a timer at 5.02 goes on from 0.02,
    // so late frames do not stretch the average interval.
    timer -= sunDropTime;
    DropSun();
}

void SunControl::DropSun() {
    BattleSun* sun = BattleManager::Get().CreateSun(sunDropNum);
    if (!sun)
        return;
    const auto x = static_cast<float>(GetTree()->GetRandom().RandfRange(kSkySunLeft, kSkySunRight));
    sun->SetGlobalPosition({x, kSkySunY});
    sun->bodyMoveComponent->SetVelocity(kSkySunVelocity);
    sun->MoveStopTime(kSkySunMoveStopTime);
    sun->DieDownTime(kSkySunDieDownTime);
}
