/*
 * Declares a zombie kind that adds an angry stand, walk and bite to what BattleZombieKind gives
 * it. Each of the three has an Entered and a Processing hook, and the walk and the bite have an
 * Exited hook as well. The constants are fixed data for the kind: clips, factors, skins and death
 * events. Two node references reach the paper, one as the piece that drops and one as the piece
 * that shakes.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// A walker reading a paper held in front. Losing it makes it angry: it stands through "Angry"
// once, then walks at four times its clip's pace and bites in EatAngry.
class ZombiePaper : public BattleZombieKind {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Normal/ZombiePaper/ZombiePaper";
    // Each pair names one clip twice, so either entry gives the same clip.
    static constexpr Clips kClips{
        {"Idle", "Idle"}, {"Walk", "Walk"}, "Eat", 1.0f, 1.0f, 3.0f, 2.0f};
    static constexpr float kAngryFactor = 1.0f;
    static constexpr float kWalkAngryFactor = 4.0f;
    static constexpr float kEatAngryFactor = 3.0f;
    // ZombieSkinSet::ForStage reads the names for stages -1, 0 and 1 in that order: stage 0 gives
    // "Paper2".
    static constexpr std::array<ZombieSkinSet::PieceSkins, 1> kPieceSkins{{
        {"Paper", {"Paper1", "Paper2", "Paper3"}},
    }};
    // DieEvents() returns a span over this array; being static, it outlives every zombie.
    static constexpr std::array<std::string_view, 6> kDieEvents{
        "IdleToDie", "WalkToDie", "EatToDie", "AngryToDie", "WalkAngryToDie", "EatAngryToDie"};

    ZombiePaper();

    static const ZombieKindScene::Layout& SceneLayout();

    void Angry();
    void ArmorBreak(const std::string& name) override;

    void AngryEntered();
    void AngryProcessing(double delta);
    void WalkAngryEntered();
    void WalkAngryProcessing(double delta);
    void WalkAngryExited();
    void EatAngryEntered();
    void EatAngryProcessing(double delta);
    void EatAngryExited();
    void AnimeCompleted(skeleton::TrackEntry& entry) override;

protected:
    void FindKindParts() override;
    BoneNodeShake* FrontShake(const std::string& name) const override;
    std::span<const std::string_view> DieEvents() const override { return kDieEvents; }

private:
    engine::NodeRef<BoneNodeArmorDrop> paperBoneNode_;
    engine::NodeRef<BoneNodeShake> paperBoneNodeShake_;
};
