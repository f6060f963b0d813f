/*
 * Ties the shared character base to the plant side of a battle: it sets the plant camp, feeds in
 * the plant modifiers from BattleManager, and turns the instance's hpEmpty signal into Destroy().
 */
#include "game/Character/BattlePlant/BattlePlant.h"

#include "game/BattleManager/BattleManager.h"

BattlePlant::BattlePlant(std::string name) : BattleCharacter(std::move(name)) {
    camp = CAMP::PLANT;
}

engine::Node2D* BattlePlant::CreateSun(float num) {
    engine::Node2D* sun = BattleManager::Get().CreateSun(num);
    if (sun)
        sun->SetGlobalPosition(GetGlobalPosition());
    return sun;
}

float BattlePlant::HpScaleModifier() const {
    return BattleManager::Get().plantHpScale;
}

float BattlePlant::HpAddModifier() const {
    return BattleManager::Get().plantHpAdd;
}

float BattlePlant::AnimeScaleModifier() const {
    return BattleManager::Get().plantAnimeScale;
}

void BattlePlant::SideReady() {
    instance->hpEmpty.Connect(this, [this] { Destroy(); });
}

void BattlePlant::SideDestroy() {
    if (!dieDestroyCarray)
        return;
    // A plant that names itself as its target is skipped, so it doesn't call Destroy() on itself
    // again.
    BattleCharacter* carrier = dieDestroyCarrayTarget.Get();
    if (carrier && carrier != this)
        carrier->Destroy();
}
