#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Area2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Task.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Character/BoneNodeArmorDrop/BoneNodeArmorDrop.h"
#include "game/Character/BoneNodeShake/BoneNodeShake.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"
#include "game/Component/Zombie/DpsEatComponent/DpsEatComponent.h"
#include "game/Component/Zombie/GroundMoveComponent/GroundMoveComponent.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/TrackEntry.h"
#include "statechart/StateChart.h"

// What every walking zombie kind builds on: the Idle / Walk / Eat / Die chart with its clips and
// clip factors, root-motion walking switched on 0.2 s into a stay, the bite switched by the
// eating states, the falling sound and the fade after "Die", the five instance handlers, arm
// and head thrown at the body's break points, armour pieces thrown off by their drop nodes, and
// hit front pieces shaken. A kind gives its clip table, its looks (SkinInit / SkinRefresh), its
// pieces' nodes and what losing a piece does; kinds with more states add them with the state
// helpers below, so every walking, eating or standing state behaves the same way.
//
// Ready, in this order: the base's; the kind's random picks (KindPicks); the scene parts (the
// shared ones, then the kind's own in FindKindParts); the five instance signals; SkinInit().
// The chart, which starts in Walk, enters it after that. Every frame the head slot is hidden
// while the zombie is near death.
class BattleZombieKind : public BattleZombie {
public:
    // The clips of the basic states and their clip factors (time scale = factor x animeScale).
    // Idle and Walk choose by idleAnime / walkAnime 0 or 1; a kind without picks names its
    // clip twice.
    struct Clips {
        std::array<std::string_view, 2> idle;
        std::array<std::string_view, 2> walk;
        std::string_view eat;
        float idleFactor = 1.0f;
        float walkFactor = 1.0f;
        float eatFactor = 3.0f;
        float dieFactor = 2.0f;
    };
    enum class PiecePlace { HEAD, FRONT };

    // Looping clips start this far into a random point, so a crowd does not move in step.
    static constexpr double kRandomPhase = 100.0;
    static constexpr double kWalkStartDelay = 0.2;
    static constexpr double kFallingSoundDelay = 1.0;
    static constexpr double kFadeTime = 0.2;
    static constexpr const char* kFallingSound = "Assets/Audio/Effect/Zombie/Falling/Falling";
    static constexpr engine::Vector2 kShakeAmplitude{5.0f, 2.0f};
    // The scene parts every kind finds by unique name.
    static constexpr std::array<std::string_view, 8> kNodeNames{
        "BodySprite",   "CollectionArea", "GroundMoveComponent", "DpsEatComponent",
        "HeadSlotNode", "ArmSlotNode",    "HeadMarker",          "ArmMarker"};
    static constexpr std::array<std::string_view, 3> kBasicDieEvents{"IdleToDie", "WalkToDie",
                                                                     "EatToDie"};

    BattleZombieKind(std::string name, const Clips& clips);

    // -1 until ready, then 0 or 1 for life, in kinds that pick them.
    int idleAnime = -1;
    int walkAnime = -1;
    statechart::StateChart bodyChart;

    void Idle() override;
    void Walk() override;
    // Sends the death events of every state the zombie may leave, then frees CollectionArea.
    void DieSet();
    virtual void BreakPoint(int stage);
    void ArmorBreakPoint(const std::string& name, int stage);
    virtual void ArmorBreak(const std::string& name) = 0;
    void ArmorHurt(const std::string& name, float num);
    // By default they build and show the plain look the kind named with PlainLookUse.
    virtual void SkinInit();
    virtual void SkinRefresh();

    void IdleEntered();
    void IdleProcessing(double delta);
    void WalkEntered();
    void WalkProcessing(double delta);
    void WalkExited();
    void EatEntered();
    void EatProcessing(double delta);
    void EatExited();
    void DieEntered();
    void DieProcessing(double delta);
    virtual void AnimeCompleted(skeleton::TrackEntry& entry);

    const Clips& GetClips() const { return clips_; }
    skeleton::SkeletonSprite* GetBodySprite() const { return bodySprite_.Get(); }
    engine::Area2D* GetCollectionArea() const { return collectionArea_.Get(); }

protected:
    void KindReady() final;
    void KindStep(double delta) override;

    // The kind's draws at ready, in its order (RandomPick for each).
    virtual void KindPicks() {}
    int RandomPick();
    // The kind's drop and shake nodes (FindPart for each), before the first look is set.
    virtual void FindKindParts() {}
    // The shake node of a front piece, null for a head piece.
    virtual BoneNodeShake* FrontShake(const std::string& /*name*/) const { return nullptr; }
    virtual std::span<const std::string_view> DieEvents() const { return kBasicDieEvents; }
    // The end of the fade.
    virtual void FadeEnd() { Destroy(); }
    // Body stage 1: every piece goes, then the head part flies from headFrom.
    virtual void HeadBreak();

    // A named scene part, or null and one error line naming the kind and the part.
    template <class T>
    T* FindPart(std::string_view name) {
        T* part = FindUnique<T>(name);
        if (!part)
            ReportMissing("scene part", name);
        return part;
    }
    void ReportMissing(std::string_view what, std::string_view name) const;
    ZombieSkinSet::MissingReport MissingSkinReport() const;
    const std::string& KindName() const;

    // A kind with one plain look names its body sets and piece skins, before SkinInit: the
    // sets are built (and every piece skin checked) once; a refresh shows the set of the
    // exact body stage and the listed pieces' skins.
    void PlainLookUse(const ZombieSkinSet::Recipes& recipes,
                      std::span<const ZombieSkinSet::PieceSkins> pieces);

    // State helpers for the kinds' own states, the same as Idle, Walk and Eat.
    void LoopEnter(std::string_view clip, bool randomPhase);
    // A walking state: its clip from a random point, and walking on 0.2 s later if the zombie
    // is still in the same stay of that state.
    void WalkStateEnter(std::string_view clip);
    void StayUntilEat(float factor, std::string_view eatEvent);
    void WalkStateExit();
    void EatStateEnter(std::string_view clip);
    void EatUntilDone(float factor, std::string_view walkEvent);
    void EatStateExit();
    void SetClipSpeed(float factor);
    void SendEvents(std::span<const std::string_view> events);

    // Throws the piece off by its drop node with the velocity and spin of its place (a front
    // piece's shake node hidden first), waits while the node's drop runs, then runs `landed`
    // (by default the skin refresh). A node that has already thrown (one node may carry
    // several pieces) or none at all is not waited for: `landed` runs at once.
    void LosePiece(BoneNodeArmorDrop* drop, PiecePlace place, std::function<void()> landed = {},
                   BoneNodeShake* shake = nullptr);

    engine::NodeRef<skeleton::SkeletonSprite> bodySprite_;
    skeleton::AnimationState* animeState_ = nullptr;
    engine::NodeRef<engine::Node2D> headSlotNode_;
    engine::NodeRef<engine::Node2D> armSlotNode_;
    // Where the arm and head parts are thrown from: the markers, unless the kind says otherwise.
    engine::NodeRef<engine::Node2D> armFrom_;
    engine::NodeRef<engine::Node2D> headFrom_;
    // A front piece's shake node that is disabled while the zombie eats; null for none.
    engine::NodeRef<BoneNodeShake> eatStillShake_;

private:
    void FindSceneParts();
    void ConnectInstance();
    void ArmorBreakLog(const std::string& name);
    bool CheckEat();
    engine::Task WalkStart(unsigned walkEntry, std::string state);
    engine::Task FallingSound(double seconds);
    engine::Task PieceDrop(BoneNodeArmorDrop* drop, PiecePlace place, std::function<void()> landed);
    void Fade();

    Clips clips_;
    const ZombieSkinSet::Recipes* plainSets_ = nullptr;
    std::span<const ZombieSkinSet::PieceSkins> plainPieces_;
    ZombieSkinSet plainLook_;
    engine::NodeRef<engine::Area2D> collectionArea_;
    engine::NodeRef<GroundMoveComponent> groundMoveComponent_;
    engine::NodeRef<DpsEatComponent> dpsEatComponent_;
    // Counts entries into walking states, so a switch-on meant for an earlier stay never fires
    // in a later one.
    unsigned walkEntry_ = 0;
    bool fading_ = false;
};
