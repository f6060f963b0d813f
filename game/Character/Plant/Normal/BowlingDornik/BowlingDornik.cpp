/*
 * Runs a cycle of three chart states in which the fireReady signal starts a shot and the end of
 * each body clip moves the cycle on. Fire ends in FireOver, which launches the nut, picks the next
 * one and sends the chart to Ready; the end of Ready leads back to Idle. `boom` carries the choice
 * from one cycle to the next.
 */
#include "game/Character/Plant/Normal/BowlingDornik/BowlingDornik.h"

#include "engine/core/SceneTree.h"

namespace {

constexpr engine::Vector2 kNutVelocity{300.0f, 0.0f};

}  // namespace

BowlingDornik::BowlingDornik() : BattlePlantKind("BowlingDornik") {
    state.AddState(
        "Idle", [this] { IdleEntered(); }, [this](double d) { IdleProcessing(d); });
    state.AddState(
        "Fire", [this] { FireEntered(); }, [this](double d) { FireProcessing(d); });
    state.AddState(
        "Ready", [this] { ReadyEntered(); }, [this](double d) { ReadyProcessing(d); });
    state.AddTransition("IdleToFire", "Idle", "Fire");
    state.AddTransition("FireToReady", "Fire", "Ready");
    state.AddTransition("ReadyToIdle", "Ready", "Idle");
    ChartUse();
}

void BowlingDornik::PlantReady() {
    if (fireConponent)
        fireConponent->fireReady.Connect(this, [this] { FireReady(); });
}

void BowlingDornik::FireReady() {
    state.SendEvent("IdleToFire");
}

// The launch must come first: ProjectileCreate reads `boom`, and NextNutChoose overwrites it for
// the following shot.
void BowlingDornik::FireOver() {
    ProjectileCreate();
    NextNutChoose();
    state.SendEvent("FireToReady");
}

void BowlingDornik::ProjectileCreate() {
    Shoot(boom ? fireConponent2 : fireConponent, kNutVelocity);
    FireSound();
}

void BowlingDornik::NextNutChoose() {
    // A draw of 0.05 makes the next nut a boom, a draw of 0.4 an ordinary one.
    boom = !(GetTree()->GetRandom().Randf() > kBoomChance);
    SkinShow(bodySprite, boom ? "Boom" : "Normal");
}

void BowlingDornik::IdleEntered() {
    ClipPlay(BodyState(), "Idle", true);
}

void BowlingDornik::IdleProcessing(double /*delta*/) {
    ClipScale(BodyState(), 1.0f);
}

void BowlingDornik::FireEntered() {
    ClipPlay(BodyState(), "Fire", false);
}

void BowlingDornik::FireProcessing(double /*delta*/) {
    // Set every step so that the clip, three times as fast at animeScale 1, follows changes of
    // animeScale.
    ClipScale(BodyState(), kFactor);
}

void BowlingDornik::ReadyEntered() {
    ClipPlay(BodyState(), "Ready", false);
}

void BowlingDornik::ReadyProcessing(double /*delta*/) {
    ClipScale(BodyState(), kFactor);
}

// A completed loop of Idle matches neither branch, so only fireReady leads out of that state.
void BowlingDornik::BodyClipCompleted(const std::string& clip) {
    if (clip == "Fire")
        FireOver();
    else if (clip == "Ready")
        state.SendEvent("ReadyToIdle");
}
