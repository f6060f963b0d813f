/*
 * Declares a walker whose look is worked out from a few pieces of state: modeType, the tongue
 * pick, and the instance's break stage and armor. The scene builder sets the mode and adds the
 * named nodes; later the random picks, the node lookup and SkinInit prepare what SkinRefresh
 * needs. Breaking armor or the head ends in a thrown piece, a refreshed look or, for plants, a
 * hidden head. The name tables here have to agree with the recipes and the scene builder.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/BattleZombieKind/BattleZombieKind.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// The basic walker, with its flag-bearer and plant-headed modes, on the zombie kind layer: its
// looks composed for five body modes, and a screen door that is drawn on a body of its own.
// Its scene (ZombieNormalScene) gives the parts it finds by unique name when it is ready.
class ZombieNormal : public BattleZombieKind {
public:
    // Selects the body set. Cone, bucket and door are no modes but armor, so the variants that
    // wear them use NORMAL.
    enum class ZOMBIETYPE { NORMAL, FLAG, PLANT };

    // Idle and walk are pairs to pick from; a kind with a single clip, such as ZombieFootball,
    // repeats its name.
    static constexpr Clips kClips{
        {"Idle1", "Idle2"}, {"Walk1", "Walk2"}, "Eat", 1.0f, 1.0f, 3.0f, 2.0f};

    // Everything the kind looks up by name, so the data can be checked against it.
    static constexpr std::array<std::string_view, 6> kClipNames{"Idle1", "Idle2", "Walk1",
                                                                "Walk2", "Eat",   "Die"};
    // Repeats the names used in the body recipes, the tongue skin and kPieceSkins. A skin added to
    // one of those has to be added here too, or a check against this list will miss it.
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
    // The scene builder creates nodes under these names and FindKindParts looks them up, so a
    // rename has to be made in all three places.
    static constexpr std::array<std::string_view, 4> kNodeNames{
        "ConeBoneNode", "BucketBoneNode", "ScreendoorBoneNode", "ScreendoorBoneNodeShake"};
    // The keys are the piece names that ArmorBreak compares against.
    static constexpr std::array<ZombieSkinSet::PieceSkins, 3> kPieceSkins{{
        {"Cone", {"Cone/Cone1", "Cone/Cone2", "Cone/Cone3"}},
        {"Bucket", {"Bucket/Bucket1", "Bucket/Bucket2", "Bucket/Bucket3"}},
        {"Screendoor",
         {"Screendoor/Screendoor1", "Screendoor/Screendoor2", "Screendoor/Screendoor3"}},
    }};

    explicit ZombieNormal(std::string name = "ZombieNormal");

    // Read afresh at each SkinRefresh, so a later change shows only after the next one.
    ZOMBIETYPE modeType = ZOMBIETYPE::NORMAL;
    // 0 until ready, then 0 or 1: 1 shows the tongue.
    int dressTongue = 0;

    void ArmorBreak(const std::string& name) override;
    // Has to run before SkinRefresh can draw from the body sets, and ends by calling it.
    void SkinInit() override;
    // Does nothing while there is no instance.
    void SkinRefresh() override;

protected:
    void KindPicks() override;
    void FindKindParts() override;
    BoneNodeShake* FrontShake(const std::string& name) const override;
    // Runs the base break except in plant mode, which clears the armor and hides the head slot.
    void HeadBreak() override;

private:
    // Returns a reference to one of the members below, valid as long as the zombie is.
    const ZombieSkinSet& ModeBodySet() const;
    const ZombieSkinSet& ScreendoorBodySet() const;

    // Filled by FindKindParts and empty until then.
    engine::NodeRef<BoneNodeArmorDrop> coneBoneNode_;
    engine::NodeRef<BoneNodeArmorDrop> bucketBoneNode_;
    engine::NodeRef<BoneNodeArmorDrop> screendoorBoneNode_;
    engine::NodeRef<BoneNodeShake> screendoorBoneNodeShake_;

    // Built together in SkinInit whatever the mode, so a change of modeType needs no rebuild of
    // the sets. There is no door set for FLAG, which shares the normal one.
    ZombieSkinSet normalSkin_;
    ZombieSkinSet flagSkin_;
    ZombieSkinSet screendoorSkin_;
    ZombieSkinSet plantSkin_;
    ZombieSkinSet plantScreendoorSkin_;
};
