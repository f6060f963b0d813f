/*
 * Registers one factory for each variant, and each call makes a new walker and passes it to Build.
 * Build sets the name and mode, loads the presets, and hangs the drop and shake nodes on the Head
 * and Door bones before the common components are added.
 */
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormalScene/ZombieNormalScene.h"

#include <memory>
#include <string>

#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"

void ZombieNormalScene::Register(engine::SceneRegistry& registry) {
    for (const Variant& variant : kVariants) {
        // Capturing the variant by reference is fine after the loop ends, because it points into
        // the static kVariants array.
        registry.Register(std::string(variant.scenePath), [&variant] {
            auto zombie = std::make_unique<ZombieNormal>(std::string(variant.characterName));
            Build(*zombie, variant);
            return zombie;
        });
    }
}

void ZombieNormalScene::Build(ZombieNormal& zombie, const Variant& variant) {
    zombie.characterName = std::string(variant.characterName);
    zombie.modeType = variant.modeType;
    ZombieKindScene::LoadPresets(zombie, variant.presetPath, kArmPart, kHeadPart);
    skeleton::SkeletonSprite* sprite = ZombieKindScene::AddBodySprite(zombie, kSkeletonPath);
    skeleton::BoneFollower& head = ZombieKindScene::BoneFollowerOf(*sprite, "Head");
    // Every variant gets all the drop nodes, whatever armor its preset lists.
    ZombieKindScene::AddUnique<BoneNodeArmorDrop>(head, "ConeBoneNode");
    ZombieKindScene::AddUnique<BoneNodeArmorDrop>(head, "BucketBoneNode");
    skeleton::BoneFollower& door = ZombieKindScene::BoneFollowerOf(*sprite, "Door");
    ZombieKindScene::AddUnique<BoneNodeArmorDrop>(door, "ScreendoorBoneNode");
    // Shown by the look while the door is worn.
    ZombieKindScene::AddUnique<BoneNodeShake>(door, "ScreendoorBoneNodeShake")->Hide();
    ZombieKindScene::AddComponents(zombie, *sprite);
}
