#pragma once

#include <string>

#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/Character/Plant/PlantOneUseSpec/PlantOneUseSpec.h"

// The one-use cycle, in states Idle and Ready: the plant arms as soon as it is planted
// (Idle starts "Idle" and sends "IdleToReady" at once), plays "Ready" once while armed
// (PROCESS::INVINCIBLE_BULLET), and when that clip completes goes off: ReadyOver(), by default
// the sound, the effect at the plant, the range effect on what is in reach, then Destroy().
// A plant destroyed before, even earlier in the frame the clip completes, never goes off.
class PlantOneUse : public BattlePlantKind {
public:
    static constexpr const char* kCherrybombSound =
        "Assets/Audio/Effect/Plant/Cherrybomb/Cherrybomb.ogg";

    PlantOneUse(std::string name, const PlantOneUseSpec& spec);

    const PlantOneUseSpec& Spec() const { return spec_; }

    virtual void IdleEntered();
    virtual void IdleProcessing(double delta);
    virtual void ReadyEntered();
    virtual void ReadyProcessing(double delta);

protected:
    void KindStep(double delta) override;
    void BodyClipCompleted(const std::string& clip) override;

    // The end step, in the frame "Ready" completes, on a plant not destroyed.
    virtual void ReadyOver();

private:
    const PlantOneUseSpec& spec_;
};
