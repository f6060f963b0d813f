#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/SceneRegistry.h"
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"

// Builds the scenes of the basic walker and its variants: the parts ZombieNormal finds by
// unique name, its skeleton, its preset and its mode. Kinds derived from ZombieNormal build
// their own node, let Build give it the walker's parts and then add theirs.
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
    // The pictures of the parts the walker throws off, by part name.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kBreakParts{{
        {"Arm", "Preset/Character/Zombie/ZombieNormal/BreakPart/Arm.json"},
        {"Head", "Preset/Character/Zombie/ZombieNormal/BreakPart/Head.json"},
    }};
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
    // The mouth's reach, from the feet: a little ahead of the body and as high as it.
    static constexpr engine::Vector2 kCollectionSize{40.0f, 90.0f};
    static constexpr engine::Vector2 kCollectionOffset{-10.0f, -45.0f};

    static void Register(engine::SceneRegistry& registry);
    static void Build(ZombieNormal& zombie, const Variant& variant);

private:
    static skeleton::SkeletonSprite* BuildBodySprite(ZombieNormal& zombie);
    static void BuildFollowers(skeleton::SkeletonSprite& sprite);
    static void BuildComponents(ZombieNormal& zombie, skeleton::SkeletonSprite& sprite);
};
