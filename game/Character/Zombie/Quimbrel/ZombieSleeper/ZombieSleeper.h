/*
 * Declares a zombie kind that differs from the plain walker by a single hat with three stages of
 * skins. It overrides only the armour break and the part lookup.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

// A walker in a night cap; also the zombie the bed releases.
class ZombieSleeper : public BattleZombieKind {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Quimbrel/ZombieSleeper/ZombieSleeper";
    static constexpr Clips kClips{
        {"Idle", "Idle"}, {"Walk", "Walk"}, "Eat", 1.0f, 2.0f, 3.0f, 2.0f};
    // The key must equal the armour piece's name, or ZombieSkinSet::Find returns null and no hat
    // is drawn. Stage 1 gives "Hat3".
    static constexpr std::array<ZombieSkinSet::PieceSkins, 1> kPieceSkins{{
        {"SleepHat", {"Hat1", "Hat2", "Hat3"}},
    }};

    ZombieSleeper();

    static const ZombieKindScene::Layout& SceneLayout();

    void ArmorBreak(const std::string& name) override;

protected:
    void FindKindParts() override;

private:
    engine::NodeRef<BoneNodeArmorDrop> sleepHatBoneNode_;
};
