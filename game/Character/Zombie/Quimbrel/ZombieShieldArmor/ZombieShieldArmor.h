#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// A heavy walker with a guard's helmet and a shield held in front. The shield is drawn on a
// body of its own, as the walker's door is: while it is worn nothing listed before it shows.
// It turns normal the moment the shield is spent.
class ZombieShieldArmor : public BattleZombieKind {
public:
    enum class ZOMBIETYPE { NORMAL };

    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Quimbrel/ZombieShieldArmor/ZombieShieldArmor";
    static constexpr Clips kClips{
        {"Idle1", "Idle2"}, {"Walk1", "Walk2"}, "Eat", 1.0f, 1.0f, 3.0f, 2.0f};
    static constexpr ZombieSkinSet::Recipes kNormalSets{{
        {"NormalWhole", {"ArmRightNormal", "Head", "ArmWholeNormal"}},
        {"NormalArmBreak", {"ArmRightNormal", "Head", "ArmBreakNormal"}},
        {"NormalHeadBreak", {"ArmRightNormal", "ArmBreakNormal"}},
    }};
    static constexpr ZombieSkinSet::Recipes kShieldSets{{
        {"ScreendoorWhole", {"ArmRightShield", "Head", "ArmWholeShield"}},
        {"ScreendoorArmBreak", {"ArmRightShield", "Head", "ArmBreakShield"}},
        {"ScreendoorHeadBreakSkin", {"ArmRightShield", "ArmBreakShield"}},
    }};
    static constexpr std::array<ZombieSkinSet::PieceSkins, 2> kPieceSkins{{
        {"HelmetDefend", {"HelmetDefend1", "HelmetDefend2", "HelmetDefend3"}},
        {"Shield", {"Shield1", "Shield2", "Shield3"}},
    }};
    static constexpr const char* kTongueSkin = "Tongue";

    ZombieShieldArmor();

    static const ZombieKindScene::Layout& SceneLayout();

    ZOMBIETYPE modeType = ZOMBIETYPE::NORMAL;
    // 0 until ready, then 0 or 1: 1 shows the tongue.
    int dressTongue = 0;

    void ArmorBreak(const std::string& name) override;
    void SkinInit() override;
    void SkinRefresh() override;

protected:
    void KindPicks() override;
    void FindKindParts() override;
    BoneNodeShake* FrontShake(const std::string& name) const override;

private:
    engine::NodeRef<BoneNodeArmorDrop> armorHeadBoneNode_;
    engine::NodeRef<BoneNodeArmorDrop> armorFrontBoneNode_;
    engine::NodeRef<BoneNodeShake> armorFrontBoneNodeShake_;
    ZombieSkinSet normalSkin_;
    ZombieSkinSet shieldSkin_;
};
