/*
 * Runs a plant that goes off once. Entering Idle sends the event that leads to Ready, and the end
 * of the "Ready" clip calls ReadyOver, so the clip's length and factor set the delay. A kind that
 * overrides ReadyOver has to call Destroy() itself.
 */
#include "game/Character/Plant/PlantOneUse/PlantOneUse.h"

#include "game/Particles/PooledEffect/PooledEffect.h"

// The spec is kept by reference, so it must outlive the plant; kinds pass a constant of namespace
// scope.
PlantOneUse::PlantOneUse(std::string name, const PlantOneUseSpec& spec)
    : BattlePlantKind(std::move(name)), spec_(spec) {
    state.AddState(
        "Idle", [this] { IdleEntered(); }, [this](double d) { IdleProcessing(d); });
    state.AddState(
        "Ready", [this] { ReadyEntered(); }, [this](double d) { ReadyProcessing(d); });
    state.AddTransition("IdleToReady", "Idle", "Ready");
    ChartUse();
}

void PlantOneUse::KindStep(double delta) {
    BattlePlantKind::KindStep(delta);
    if (spec_.areaCells > 0.0f)
        AttackAreaFit(spec_.areaCells);
}

void PlantOneUse::IdleEntered() {
    ClipPlay(BodyState(), "Idle", true);
    state.SendEvent("IdleToReady");
}

void PlantOneUse::IdleProcessing(double /*delta*/) {
    ClipScale(BodyState(), 1.0f);
}

void PlantOneUse::ReadyEntered() {
    processMode = PROCESS::INVINCIBLE_BULLET;
    ClipPlay(BodyState(), "Ready", false);
}

void PlantOneUse::ReadyProcessing(double /*delta*/) {
    ClipScale(BodyState(), spec_.readyFactor);
}

void PlantOneUse::BodyClipCompleted(const std::string& clip) {
    // Destroyed nodes are freed only at the frame's end, so their clips still complete.
    if (clip == "Ready" && !IsDestroyed())
        ReadyOver();
}

void PlantOneUse::ReadyOver() {
    if (spec_.sound)
        SoundPlay(spec_.sound);
    if (spec_.effectScene)
        PooledEffect::Create(spec_.effectScene, GetGlobalPosition());
    // A plant without a range effect component still goes off and logs 0 characters.
    EffectLog(rangeEffectComponent ? rangeEffectComponent->Execute() : 0);
    Destroy();
}
