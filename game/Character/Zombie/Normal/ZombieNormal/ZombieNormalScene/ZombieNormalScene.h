#pragma once

#include <array>
#include <string_view>

#include "engine/core/SceneRegistry.h"
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"

// Builds the scenes of the basic walker and its variants: the zombie kind layer's parts, the
// walker's drop and shake nodes, its skeleton, its preset and its mode. Kinds derived from
// ZombieNormal build their own node, let Build give it the walker's parts and then add theirs.
class ZombieNormalScene {
public:
    struct Variant {
        std::string_view scenePath;
        // The kind's key and the scene root's name.
        std::string_view characterName;
        std::string_view presetPath;
        ZombieNormal::ZOMBIETYPE modeType;
    };

    static constexpr const char* kSkeletonPath =
        "Assets/Skeleton/Zombie/ZombieNormal/ZombieNormal.json";
    // The pictures of the parts the walker throws off.
    static constexpr const char* kArmPart =
        "Preset/Character/Zombie/ZombieNormal/BreakPart/Arm.json";
    static constexpr const char* kHeadPart =
        "Preset/Character/Zombie/ZombieNormal/BreakPart/Head.json";
    static constexpr std::array<Variant, 5> kVariants{{
        {"Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal", "ZombieNormal",
         "Preset/Character/Zombie/ZombieNormal/ZombieNormal.json",
         ZombieNormal::ZOMBIETYPE::NORMAL},
        {"Prefab/Character/Zombie/Normal/ZombieNormal/ZombieFlag/ZombieFlag", "ZombieFlag",
         "Preset/Character/Zombie/ZombieNormal/ZombieFlag.json", ZombieNormal::ZOMBIETYPE::FLAG},
        {"Prefab/Character/Zombie/Normal/ZombieNormal/ZombieCone/ZombieCone", "ZombieCone",
         "Preset/Character/Zombie/ZombieNormal/ZombieCone.json", ZombieNormal::ZOMBIETYPE::NORMAL},
        {"Prefab/Character/Zombie/Normal/ZombieNormal/ZombieBucket/ZombieBucket", "ZombieBucket",
         "Preset/Character/Zombie/ZombieNormal/ZombieBucket.json",
         ZombieNormal::ZOMBIETYPE::NORMAL},
        {"Prefab/Character/Zombie/Normal/ZombieNormal/ZombieScreendoor/ZombieScreendoor",
         "ZombieScreendoor", "Preset/Character/Zombie/ZombieNormal/ZombieScreendoor.json",
         ZombieNormal::ZOMBIETYPE::NORMAL},
    }};
    static void Register(engine::SceneRegistry& registry);
    static void Build(ZombieNormal& zombie, const Variant& variant);
};
