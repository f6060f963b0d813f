#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// A walker carrying a ladder in front. Its state and clip names cross: Walk and Eat play
// "WalkLadder" and "EatLadder" (with the ladder), while the states WalkLadder and EatLadder are
// the ladderless ones and play "Walk" and "Eat". Losing the ladder takes it there at once; the
// Ladder state (placing it) ends in WalkLadder at the first end of its clip.
class ZombieLadder : public BattleZombieKind {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Normal/ZombieLadder/ZombieLadder";
    static constexpr Clips kClips{
        {"Idle", "Idle"}, {"WalkLadder", "WalkLadder"}, "EatLadder", 1.0f, 1.25f, 3.0f, 2.0f};
    static constexpr float kLadderFactor = 1.0f;
    static constexpr float kWalkLadderFactor = 1.0f;
    static constexpr float kEatLadderFactor = 3.0f;
    static constexpr std::array<ZombieSkinSet::PieceSkins, 1> kPieceSkins{{
        {"Ladder", {"Ladder1", "Ladder2", "Ladder3"}},
    }};
    static constexpr std::array<std::string_view, 6> kDieEvents{
        "IdleToDie", "WalkToDie", "EatToDie", "LadderToDie", "WalkLadderToDie", "EatLadderToDie"};

    ZombieLadder();

    static const ZombieKindScene::Layout& SceneLayout();

    void Ladder();
    void LadderBreak();
    void ArmorBreak(const std::string& name) override;

    void LadderEntered();
    void LadderProcessing(double delta);
    void WalkLadderEntered();
    void WalkLadderProcessing(double delta);
    void WalkLadderExited();
    void EatLadderEntered();
    void EatLadderProcessing(double delta);
    void EatLadderExited();
    void AnimeCompleted(skeleton::TrackEntry& entry) override;

protected:
    void FindKindParts() override;
    BoneNodeShake* FrontShake(const std::string& name) const override;
    std::span<const std::string_view> DieEvents() const override { return kDieEvents; }

private:
    engine::NodeRef<BoneNodeArmorDrop> ladderBoneNode_;
    engine::NodeRef<BoneNodeShake> ladderBoneNodeShake_;
};
