#pragma once

#include <string>
#include <string_view>

#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"

// The nut launcher: Idle, then Fire on a fire signal taken in Idle (others are dropped), the
// nut it shows launched at the end of "Fire" (fireConponent the ordinary nut, fireConponent2
// the exploding one), the next nut chosen and shown, then Ready, then Idle.
class BowlingDornik : public BattlePlantKind {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/BowlingDornik/BowlingDornik";
    static constexpr float kFactor = 3.0f;
    // An exploding nut comes when a draw in [0, 1] is at most this.
    static constexpr double kBoomChance = 0.1;

    BowlingDornik();

    // The nut shown now, and launched next, is the exploding one.
    bool boom = false;

    void FireReady();
    void FireOver();
    void ProjectileCreate();

    void IdleEntered();
    void IdleProcessing(double delta);
    void FireEntered();
    void FireProcessing(double delta);
    void ReadyEntered();
    void ReadyProcessing(double delta);

protected:
    void PlantReady() override;
    void BodyClipCompleted(const std::string& clip) override;

private:
    void NextNutChoose();
};
