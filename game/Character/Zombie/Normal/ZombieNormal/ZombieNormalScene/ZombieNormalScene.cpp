#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormalScene/ZombieNormalScene.h"

#include <memory>
#include <string>

#include "engine/core/RectangleShape.h"
#include "game/GameServices/GameServices.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/SlotFollower.h"

namespace {

template <class T>
T* AddUnique(engine::Node& parent, std::string_view name) {
    T* node = parent.CreateChild<T>(std::string(name));
    node->SetUniqueName(true);
    return node;
}

skeleton::SlotFollower* AddSlotNode(skeleton::SkeletonSprite& sprite, std::string_view name,
                                    std::string slot, std::string_view marker) {
    auto* node = AddUnique<skeleton::SlotFollower>(sprite, name);
    node->SetSlotName(std::move(slot));
    AddUnique<engine::Node2D>(*node, marker);
    return node;
}

skeleton::BoneFollower* AddBoneFollower(skeleton::SkeletonSprite& sprite, std::string_view name,
                                        std::string bone) {
    auto* node = sprite.CreateChild<skeleton::BoneFollower>(std::string(name));
    node->SetBoneName(std::move(bone));
    return node;
}

}  // namespace

void ZombieNormalScene::Register(engine::SceneRegistry& registry) {
    for (const Variant& variant : kVariants) {
        registry.Register(std::string(variant.scenePath), [&variant] {
            auto zombie = std::make_unique<ZombieNormal>(std::string(variant.characterName));
            Build(*zombie, variant);
            return zombie;
        });
    }
}

void ZombieNormalScene::Build(ZombieNormal& zombie, const Variant& variant) {
    zombie.SetSceneRoot(true);
    zombie.characterName = std::string(variant.characterName);
    zombie.modeType = variant.modeType;
    engine::ResourceLoader& resources = GameServices::Get().Resources();
    zombie.config = resources.Load<CharacterPresetConfig>(variant.presetPath);
    for (const auto& [part, path] : kBreakParts)
        zombie.breakPartConfig[std::string(part)] = resources.Load<BreakPartConfig>(path);
    skeleton::SkeletonSprite* sprite = BuildBodySprite(zombie);
    BuildFollowers(*sprite);
    BuildComponents(zombie, *sprite);
}

skeleton::SkeletonSprite* ZombieNormalScene::BuildBodySprite(ZombieNormal& zombie) {
    auto* sprite = AddUnique<skeleton::SkeletonSprite>(*zombie.spriteGroup, "BodySprite");
    sprite->SetSkeletonData(GameServices::Get().Skeletons().Load(kSkeletonPath));
    sprite->animationCompleted.Connect(
        &zombie, [&zombie](skeleton::TrackEntry& entry) { zombie.AnimeCompleted(entry); });
    return sprite;
}

void ZombieNormalScene::BuildFollowers(skeleton::SkeletonSprite& sprite) {
    AddSlotNode(sprite, "HeadSlotNode", "Head", "HeadMarker");
    AddSlotNode(sprite, "ArmSlotNode", "ArmFront", "ArmMarker");
    skeleton::BoneFollower* head = AddBoneFollower(sprite, "HeadBoneNode", "Head");
    AddUnique<BoneNodeArmorDrop>(*head, "ConeBoneNode");
    AddUnique<BoneNodeArmorDrop>(*head, "BucketBoneNode");
    skeleton::BoneFollower* door = AddBoneFollower(sprite, "DoorBoneNode", "Door");
    AddUnique<BoneNodeArmorDrop>(*door, "ScreendoorBoneNode");
    // Shown by the look while the door is worn.
    AddUnique<BoneNodeShake>(*door, "ScreendoorBoneNodeShake")->Hide();
    AddUnique<skeleton::BoneFollower>(sprite, "GroundNode")->SetBoneName("Ground");
}

void ZombieNormalScene::BuildComponents(ZombieNormal& zombie, skeleton::SkeletonSprite& sprite) {
    auto* area = AddUnique<engine::Area2D>(zombie, "CollectionArea");
    area->CreateShape<engine::RectangleShape>(kCollectionSize, kCollectionOffset);
    auto* move = AddUnique<GroundMoveComponent>(zombie, "GroundMoveComponent");
    // The walk state switches it on once the walk has begun.
    move->alive = false;
    move->groundNode = dynamic_cast<skeleton::SkeletonFollower*>(sprite.FindChild("GroundNode"));
    auto* eat = AddUnique<DpsEatComponent>(zombie, "DpsEatComponent");
    eat->collectionArea = area;
}
