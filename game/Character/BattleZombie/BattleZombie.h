#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Character/BreakPartConfig/BreakPartConfig.h"

// The base of every zombie kind. Its health comes from the preset scaled by the battle's
// zombieHpScale and zombieHpAdd, its speed from zombieAnimeScale.
//
// When the base calls Walk(): once the battle runs (BattleManager::battleStart), the zombie
// stands on the ground (z <= 0) and is not rising, on the first such frame after it is ready,
// after each Rise() and after each Stop() runs out; never while near death. A kind that must
// not walk yet (a thrown imp in flight) ignores the call in its own Walk().
//
// Death: when its health runs out the zombie drops what the battle's modifiers ask for
// (DieDrop). A zombie that has stayed near death for kNearDieLimit seconds of its own time is
// destroyed by the base, so no dying zombie lingers untouchable.
class BattleZombie : public BattleCharacter {
public:
    enum class PHYSIQUE { NORMAL, HEAVY };

    static constexpr double kNearDieLimit = 10.0;
    // How far below the ground the body stands at SurfacePosSet(0).
    static constexpr float kSinkDepth = 150.0f;
    static constexpr double kGarlicMoveTime = 0.5;
    static constexpr const char* kDirtScene = "Prefab/Particles/Dirt/Dirt/Dirt";

    explicit BattleZombie(std::string name = "BattleZombie");

    bool charm = false;
    PHYSIQUE physique = PHYSIQUE::NORMAL;
    // The normal horizontal scale of spriteGroup; a factor of self-propelled motion.
    float spriteScale = 1.0f;
    engine::NodeRef<engine::Node2D> spriteShadow;
    std::string characterName;
    // The picture of each part the kind throws off, by part name ("Arm", "Head").
    std::unordered_map<std::string, std::shared_ptr<BreakPartConfig>> breakPartConfig;

    virtual void Idle() {}
    virtual void Walk() {}
    // Turns the zombie to the other camp and the other way; a second call changes nothing.
    virtual void Charm();
    // Brings the zombie up out of the ground over that many seconds; its chart runs meanwhile.
    void Rise(float duration);
    // A bite on garlic: the zombie moves to a neighbouring lane.
    void Garlic();
    // Throws off a body part ("Arm", "Head") from the marker through a pooled falling part,
    // which lands on the zombie's own ground line. A part with no picture in breakPartConfig
    // is not thrown.
    virtual void BreakPartCreate(const std::string& partName, engine::Node2D* marker,
                                 engine::Vector2 velocity = {});
    void RiseDirtCreate();
    // How far the body stands out of the ground: 0 under it, 1 fully out.
    void SurfacePosSet(float fraction);

protected:
    float HpScaleModifier() const final;
    float HpAddModifier() const final;
    float AnimeScaleModifier() const final;
    void SideReady() final;
    void SideStep(double delta) final;
    void SideStopFinished() final;
    // What a dying zombie leaves behind; runs once, when its health runs out.
    virtual void DieDrop();

private:
    void WalkStep();
    void NearDieStep(double delta);
    void RiseFinished();
    // The lane a garlic bite sends the zombie to; -1 when there is none.
    int GarlicLane() const;

    float surface_ = 1.0f;
    double nearDieTime_ = 0.0;
    bool walkPending_ = true;
    bool rising_ = false;
    std::shared_ptr<engine::Tween> riseTween_;
};
