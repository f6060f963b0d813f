#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/SceneRegistry.h"
#include "game/Character/Zombie/BattleZombieKind/BattleZombieKind.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/SlotFollower.h"

// Builds the scene parts every zombie kind on BattleZombieKind finds: the body sprite with its
// skeleton and clip-completed wiring, the head and arm slot nodes with their markers, the
// ground bone's follower, CollectionArea, GroundMoveComponent (off until a walk begins) and
// DpsEatComponent; then the kind's drop nodes and shake nodes on their bones. The preset and
// the pictures of the thrown arm and head are loaded by path.
class ZombieKindScene {
public:
    // A drop or shake node and the bone it follows.
    struct BoneNode {
        std::string_view node;
        std::string_view bone;
    };
    struct Layout {
        std::string_view scenePath;
        // The kind's key and the scene root's name.
        std::string_view characterName;
        // Holds the kind's preset, <characterName>.json, and the presets of the thrown arm's
        // and head's pictures, BreakPart/Arm.json and BreakPart/Head.json.
        std::string_view presetFolder;
        std::string_view skeletonPath;
        std::span<const BoneNode> drops{};
        // Shown from the start unless the kind's look shows them.
        std::span<const BoneNode> shakes{};
        bool shakesShown = true;
        BattleZombie::PHYSIQUE physique = BattleZombie::PHYSIQUE::NORMAL;
    };

    // The mouth's reach, from the feet: a little ahead of the body and as high as it.
    static constexpr engine::Vector2 kCollectionSize{40.0f, 90.0f};
    static constexpr engine::Vector2 kCollectionOffset{-10.0f, -45.0f};

    // Registers the kind's scene, laid out by Kind::SceneLayout().
    template <class Kind>
    static void Register(engine::SceneRegistry& registry) {
        const Layout& layout = Kind::SceneLayout();
        registry.Register(std::string(layout.scenePath), [&layout] {
            auto zombie = std::make_unique<Kind>();
            Build(*zombie, layout);
            return zombie;
        });
    }
    static void Build(BattleZombieKind& zombie, const Layout& layout);

    // The steps of Build, for kinds whose scenes add parts of their own.
    static void LoadPresets(BattleZombieKind& zombie, std::string_view presetPath,
                            std::string_view armPartPath, std::string_view headPartPath);
    static skeleton::SkeletonSprite* AddBodySprite(BattleZombieKind& zombie,
                                                   std::string_view skeletonPath);
    static void AddComponents(BattleZombieKind& zombie, skeleton::SkeletonSprite& sprite);
    // The sprite's follower of the bone, made at the first call.
    static skeleton::BoneFollower& BoneFollowerOf(skeleton::SkeletonSprite& sprite,
                                                  std::string_view bone);
    template <class T>
    static T* AddUnique(engine::Node& parent, std::string_view name) {
        T* node = parent.CreateChild<T>(std::string(name));
        node->SetUniqueName(true);
        return node;
    }

private:
    static void AddSlotNode(skeleton::SkeletonSprite& sprite, std::string_view name,
                            std::string_view slot, std::string_view marker);
};
