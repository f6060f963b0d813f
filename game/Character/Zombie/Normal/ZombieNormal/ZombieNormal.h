#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Area2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Task.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Character/BoneNodeArmorDrop/BoneNodeArmorDrop.h"
#include "game/Character/BoneNodeShake/BoneNodeShake.h"
#include "game/Component/Zombie/DpsEatComponent/DpsEatComponent.h"
#include "game/Component/Zombie/GroundMoveComponent/GroundMoveComponent.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/Skin.h"
#include "skeleton/TrackEntry.h"
#include "statechart/StateChart.h"

// The basic walker, with its flag-bearer and plant-headed modes, and the pattern every zombie
// kind follows: looks composed from named skins at each stage of damage, an Idle / Walk / Eat /
// Die chart, root-motion walking and the bite switched by the states, the fade after "Die".
// Its scene (ZombieNormalScene) gives the parts it finds by unique name when it is ready.
class ZombieNormal : public BattleZombie {
public:
    enum class ZOMBIETYPE { NORMAL, FLAG, PLANT };

    // Clip time factors of the states.
    static constexpr float kIdleClipFactor = 1.0f;
    static constexpr float kWalkClipFactor = 1.0f;
    static constexpr float kEatClipFactor = 3.0f;
    static constexpr float kDieClipFactor = 2.0f;
    // Looping clips start this far into a random point, so a crowd does not move in step.
    static constexpr double kRandomPhase = 100.0;
    static constexpr double kWalkStartDelay = 0.2;
    static constexpr double kFallingSoundDelay = 1.0;
    static constexpr double kFadeTime = 0.2;
    static constexpr const char* kFallingSound = "Assets/Audio/Effect/Zombie/Falling/Falling";
    static constexpr engine::Vector2 kShakeAmplitude{5.0f, 2.0f};

    // Everything the kind looks up by name, so the data can be checked against it.
    static constexpr std::array<std::string_view, 6> kClipNames{"Idle1", "Idle2", "Walk1",
                                                                "Walk2", "Eat",   "Die"};
    static constexpr std::array<std::string_view, 20> kSkinNames{"Mode/NormalMode",
                                                                 "Mode/FlagMode",
                                                                 "Mode/ScreendoorMode",
                                                                 "Mode/HeadMode",
                                                                 "Mode/NormalArmWholeMode",
                                                                 "Mode/NormalArmBreakMode",
                                                                 "Mode/FlagArmWholeMode",
                                                                 "Mode/FlagArmBreakMode",
                                                                 "Mode/ScreendoorArmWholeMode",
                                                                 "Mode/ScreendoorArmBreakMode",
                                                                 "Dress/Tongue",
                                                                 "Cone/Cone1",
                                                                 "Cone/Cone2",
                                                                 "Cone/Cone3",
                                                                 "Bucket/Bucket1",
                                                                 "Bucket/Bucket2",
                                                                 "Bucket/Bucket3",
                                                                 "Screendoor/Screendoor1",
                                                                 "Screendoor/Screendoor2",
                                                                 "Screendoor/Screendoor3"};
    static constexpr std::array<std::string_view, 10> kNodeNames{
        "BodySprite",          "CollectionArea",
        "GroundMoveComponent", "DpsEatComponent",
        "HeadSlotNode",        "ArmSlotNode",
        "ConeBoneNode",        "BucketBoneNode",
        "ScreendoorBoneNode",  "ScreendoorBoneNodeShake"};

    explicit ZombieNormal(std::string name = "ZombieNormal");

    ZOMBIETYPE modeType = ZOMBIETYPE::NORMAL;
    // -1 until ready, then 0 or 1 for life: "Idle1"/"Idle2", "Walk1"/"Walk2".
    int idleAnime = -1;
    int walkAnime = -1;
    // 1 shows the tongue.
    int dressTongue = 0;
    statechart::StateChart bodyChart;

    void Idle() override;
    void Walk() override;
    void DieSet();
    void BreakPoint(int stage);
    void ArmorBreakPoint(const std::string& name, int stage);
    void ArmorBreak(const std::string& name);
    void ArmorHurt(const std::string& name, float num);
    void SkinInit();
    void SkinRefresh();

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
    void AnimeCompleted(skeleton::TrackEntry& entry);

    skeleton::SkeletonSprite* GetBodySprite() const { return bodySprite_.Get(); }
    engine::Area2D* GetCollectionArea() const { return collectionArea_.Get(); }

protected:
    void KindReady() override;
    void KindStep(double delta) override;
    // The body sets of one look: whole, arm off, head off.
    using BodySet = std::array<skeleton::Skin, 3>;

private:
    void FindSceneParts();
    void ConnectInstance();
    void BuildBodySet(BodySet& set, const std::array<std::string_view, 3>& names,
                      std::string_view mode, std::string_view armWhole, std::string_view armBreak,
                      bool head);
    void AddNamedSkin(skeleton::Skin& skin, std::string_view name) const;
    const BodySet& ModeBodySet() const;
    const BodySet& ScreendoorBodySet() const;
    static const skeleton::Skin& ForStage(const BodySet& set, int stage);
    void PlayLoop(std::string_view clip);
    void SetClipSpeed(float factor);
    bool CheckEat();
    engine::Task WalkStart(unsigned walkEntry);
    engine::Task FallingSound(double seconds);
    engine::Task ArmorDrop(std::string name);
    void Fade();

    engine::NodeRef<skeleton::SkeletonSprite> bodySprite_;
    skeleton::AnimationState* animeState_ = nullptr;
    engine::NodeRef<engine::Area2D> collectionArea_;
    engine::NodeRef<GroundMoveComponent> groundMoveComponent_;
    engine::NodeRef<DpsEatComponent> dpsEatComponent_;
    engine::NodeRef<engine::Node2D> headSlotNode_;
    engine::NodeRef<engine::Node2D> armSlotNode_;
    engine::NodeRef<BoneNodeArmorDrop> coneBoneNode_;
    engine::NodeRef<BoneNodeArmorDrop> bucketBoneNode_;
    engine::NodeRef<BoneNodeArmorDrop> screendoorBoneNode_;
    engine::NodeRef<BoneNodeShake> screendoorBoneNodeShake_;

    BodySet normalSkin_;
    BodySet flagSkin_;
    BodySet screendoorSkin_;
    BodySet plantSkin_;
    BodySet plantScreendoorSkin_;

    // Counts entries into Walk, so a switch-on meant for an earlier stay never fires in a later.
    unsigned walkEntry_ = 0;
    bool fading_ = false;
};
