/*
 * Assembles a zombie's node tree in code from a Layout. Build names the zombie, loads its presets,
 * adds the body sprite, hangs the drop and shake nodes on bone followers and finally adds the
 * components. The sprite comes before the followers because they are its children, and the ground
 * follower comes before the move component that points to it. The separate steps can also be
 * called on their own by a kind with extra parts.
 */
#include "game/Character/Zombie/ZombieKindScene/ZombieKindScene.h"

#include "engine/core/RectangleShape.h"
#include "game/GameServices/GameServices.h"

void ZombieKindScene::Build(BattleZombieKind& zombie, const Layout& layout) {
    zombie.SetName(std::string(layout.characterName));
    zombie.characterName = std::string(layout.characterName);
    zombie.physique = layout.physique;
    // For ZombieSleeper the preset path becomes
    // "Preset/Character/Zombie/Quimbrel/ZombieSleeper/ZombieSleeper.json".
    const std::string folder = std::string(layout.presetFolder) + "/";
    LoadPresets(zombie, folder + std::string(layout.characterName) + ".json",
                folder + "BreakPart/Arm.json", folder + "BreakPart/Head.json");
    skeleton::SkeletonSprite* sprite = AddBodySprite(zombie, layout.skeletonPath);
    for (const BoneNode& drop : layout.drops)
        AddUnique<BoneNodeArmorDrop>(BoneFollowerOf(*sprite, drop.bone), drop.node);
    // Shake nodes are made even when shakesShown is false; they start hidden and can be shown
    // later, as ShowRebuilt does for the shield.
    for (const BoneNode& shake : layout.shakes)
        AddUnique<BoneNodeShake>(BoneFollowerOf(*sprite, shake.bone), shake.node)
            ->SetVisible(layout.shakesShown);
    AddComponents(zombie, *sprite);
}

void ZombieKindScene::LoadPresets(BattleZombieKind& zombie, std::string_view presetPath,
                                  std::string_view armPartPath, std::string_view headPartPath) {
    zombie.SetSceneRoot(true);
    engine::ResourceLoader& resources = GameServices::Get().Resources();
    zombie.config = resources.Load<CharacterPresetConfig>(presetPath);
    zombie.breakPartConfig["Arm"] = resources.Load<BreakPartConfig>(armPartPath);
    zombie.breakPartConfig["Head"] = resources.Load<BreakPartConfig>(headPartPath);
}

skeleton::SkeletonSprite* ZombieKindScene::AddBodySprite(BattleZombieKind& zombie,
                                                         std::string_view skeletonPath) {
    // spriteGroup is dereferenced here, so the zombie must already have it when this step runs.
    auto* sprite = AddUnique<skeleton::SkeletonSprite>(*zombie.spriteGroup, "BodySprite");
    sprite->SetSkeletonData(GameServices::Get().Skeletons().Load(std::string(skeletonPath)));
    // The lambda holds the zombie by reference and calls AnimeCompleted on it, so a kind's
    // override, such as ZombiePaper's, gets the event.
    sprite->animationCompleted.Connect(
        &zombie, [&zombie](skeleton::TrackEntry& entry) { zombie.AnimeCompleted(entry); });
    AddSlotNode(*sprite, "HeadSlotNode", "Head", "HeadMarker");
    AddSlotNode(*sprite, "ArmSlotNode", "ArmFront", "ArmMarker");
    return sprite;
}

void ZombieKindScene::AddComponents(BattleZombieKind& zombie, skeleton::SkeletonSprite& sprite) {
    // Named "GroundNode", not "GroundBoneFollower", so BoneFollowerOf would not find it and would
    // make a second follower for the "Ground" bone.
    auto* ground = AddUnique<skeleton::BoneFollower>(sprite, "GroundNode");
    ground->SetBoneName("Ground");
    auto* area = AddUnique<engine::Area2D>(zombie, "CollectionArea");
    area->CreateShape<engine::RectangleShape>(kCollectionSize, kCollectionOffset);
    auto* move = AddUnique<GroundMoveComponent>(zombie, "GroundMoveComponent");
    // A walking state switches it on once the walk has begun.
    move->alive = false;
    move->groundNode = ground;
    auto* eat = AddUnique<DpsEatComponent>(zombie, "DpsEatComponent");
    eat->collectionArea = area;
}

skeleton::BoneFollower& ZombieKindScene::BoneFollowerOf(skeleton::SkeletonSprite& sprite,
                                                        std::string_view bone) {
    // The name is derived from the bone and serves as the lookup key: bone "Head" gives
    // "HeadBoneFollower". Nodes on the same bone thus share one follower.
    const std::string name = std::string(bone) + "BoneFollower";
    if (auto* found = dynamic_cast<skeleton::BoneFollower*>(sprite.FindChild(name)))
        return *found;
    auto* node = sprite.CreateChild<skeleton::BoneFollower>(name);
    node->SetBoneName(std::string(bone));
    return *node;
}

void ZombieKindScene::AddSlotNode(skeleton::SkeletonSprite& sprite, std::string_view name,
                                  std::string_view slot, std::string_view marker) {
    auto* node = AddUnique<skeleton::SlotFollower>(sprite, name);
    node->SetSlotName(std::string(slot));
    // The marker is a child of the follower, so it moves with the slot.
    AddUnique<engine::Node2D>(*node, marker);
}
