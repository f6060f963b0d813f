#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/BattleZombieKind/BattleZombieKind.h"
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// A fast walker in a helmet; one drop node carries whichever of the three helmets its preset
// lists. Losing the special helmet makes it controllable. Its two subclasses wear the black
// body and differ only in their looks and presets.
class ZombieFootball : public BattleZombieKind {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Normal/ZombieFootball/ZombieFootball";
    static constexpr const char* kSkeletonPath =
        "Assets/Skeleton/Zombie/ZombieFootball/ZombieFootball.json";
    static constexpr Clips kClips{
        {"Idle", "Idle"}, {"Walk", "Walk"}, "Eat", 1.0f, 2.0f, 3.0f, 2.0f};
    static constexpr ZombieSkinSet::Recipes kNormalSets{{
        {"Whole", {"Head", "Normal", "ArmWholeNormal"}},
        {"ArmBreak", {"Head", "Normal", "ArmBreak"}},
        {"HeadBreak", {"Normal", "ArmBreak"}},
    }};
    static constexpr ZombieSkinSet::Recipes kBlackSets{{
        {"Whole", {"Head", "Black", "ArmWholeBlack"}},
        {"ArmBreak", {"Head", "Black", "ArmBreak"}},
        {"HeadBreak", {"Black", "ArmBreak"}},
    }};
    static constexpr std::array<ZombieSkinSet::PieceSkins, 3> kPieceSkins{{
        {"Helmet", {"Helmet1", "Helmet2", "Helmet3"}},
        {"HelmetBlack", {"BlackHelmet1", "BlackHelmet2", "BlackHelmet3"}},
        {"HelmetSpecial", {"SpecialHelmet1", "SpecialHelmet2", "SpecialHelmet3"}},
    }};

    explicit ZombieFootball(std::string name = "ZombieFootball");

    static const ZombieKindScene::Layout& SceneLayout();

    void ArmorBreak(const std::string& name) override;

protected:
    // The scene of one kind of the family, on the family's skeleton, preset folder and break
    // parts.
    static ZombieKindScene::Layout FamilyLayout(std::string_view scenePath,
                                                std::string_view characterName);
    void FindKindParts() override;
    // The black body, for the subclasses' SkinInit.
    void BlackSkinInit();

private:
    engine::NodeRef<BoneNodeArmorDrop> helmetBoneNode_;
};
