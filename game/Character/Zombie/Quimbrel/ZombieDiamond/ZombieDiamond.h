#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// A heavy walker under a diamond: it turns normal once the diamond has fallen, and at the end
// of its fade it frees itself.
class ZombieDiamond : public BattleZombieKind {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Quimbrel/ZombieDiamond/ZombieDiamond";
    static constexpr Clips kClips{
        {"Idle1", "Idle2"}, {"Walk1", "Walk2"}, "Eat", 1.0f, 2.0f, 3.0f, 2.0f};
    static constexpr std::array<ZombieSkinSet::PieceSkins, 1> kPieceSkins{{
        {"Diamond", {"Diamond1", "Diamond2", "Diamond3"}},
    }};

    ZombieDiamond();

    static const ZombieKindScene::Layout& SceneLayout();

    void ArmorBreak(const std::string& name) override;

protected:
    void KindPicks() override;
    void FindKindParts() override;
    void FadeEnd() override;

private:
    engine::NodeRef<BoneNodeArmorDrop> armorHeadBoneNode_;
};
