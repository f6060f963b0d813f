/*
 * Fills an already constructed plant with the child nodes its config asks for and stores pointers
 * to them in the plant's fields. Dress runs the steps in a fixed order: the body, the heads that
 * hang on it, the areas, and last the fire components, whose markers hang on a sprite picked from
 * those already made. A sprite that the config does not name comes back as null, and the later
 * steps test for that.
 */
#include "game/GameScenes/PlantScenes/PlantSceneBuilder/PlantSceneBuilder.h"

#include <iostream>

#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "game/GameServices/GameServices.h"
#include "skeleton/BoneFollower.h"

skeleton::SkeletonSprite* PlantSceneBuilder::Dress(BattlePlantKind& plant,
                                                   std::string_view configPath) {
    auto config = GameServices::Get().Resources().Load<PlantKindConfig>(configPath);
    if (!config) {
        std::cerr << "PlantSceneBuilder: no kind config '" << configPath << "' for '"
                  << plant.GetName() << "'; it is built bare\n";
        // An all-default config stands in, so the steps below can use config without testing it
        // for null.
        config = std::make_shared<PlantKindConfig>();
    }
    // Without a preset the plant keeps the config it was constructed with.
    if (config->preset)
        plant.config = config->preset;
    plant.bodySprite =
        SpriteAdd(*plant.spriteGroup, "BodySprite", config->bodySkeleton, config->skin);
    // Head kinds never set the body's clip: its loop runs from the start.
    if (plant.bodySprite && plant.bodySprite->GetAnimationState())
        plant.bodySprite->GetAnimationState()->SetAnimation(0, "Idle", true);
    // The three-head branch fills headSprite1 to headSprite3 and does not touch headSprite; the
    // choice of the shooting sprite below tells the two cases apart by that.
    if (config->threeHeads)
        ThreeHeadsAdd(plant, *config);
    else
        plant.headSprite =
            HeadAdd(plant.bodySprite, "Head", "HeadSprite", config->headSkeleton, config->skin);
    // Null when the config names no back head. That decides below whether a second projectile is
    // fired from the back head or from the same marker as the first.
    skeleton::SkeletonSprite* backHead = HeadAdd(plant.bodySprite, "HeadBack", "HeadBackSprite",
                                                 config->backHeadSkeleton, config->skin);
    BodyAreaAdd(plant);
    RangeEffectAdd(plant, *config);
    // The single head comes first, then head 1 of three, then the body. With no body either, this
    // is null and MarkerAdd puts the marker under spriteGroup.
    skeleton::SkeletonSprite* shooting = plant.headSprite    ? plant.headSprite
                                         : plant.headSprite1 ? plant.headSprite1
                                                             : plant.bodySprite;
    // A kind that shoots nothing has no fire point.
    engine::Node2D* marker = config->projectile || config->projectile2
                                 ? MarkerAdd(shooting, *plant.spriteGroup)
                                 : nullptr;
    if (config->projectile)
        plant.fireConponent = FireAdd(plant, "FireConponent", config->projectile, *config, marker);
    // Must follow FireAdd, which makes the reach and its first shape. Only the first fire
    // component gets the side lanes.
    if (plant.fireConponent && config->sideReach)
        SideReachAdd(*plant.fireConponent->checkArea);
    // Kinds listen only to fireConponent's signal; the second component's reach aims its lobs.
    if (config->projectile2 && backHead)
        plant.fireConponentBack = FireAdd(plant, "FireConponentBack", config->projectile2, *config,
                                          MarkerAdd(backHead, *plant.spriteGroup));
    else if (config->projectile2)
        plant.fireConponent2 =
            FireAdd(plant, "FireConponent2", config->projectile2, *config, marker);
    // Build stores this pointer only in kinds that declare backHeadSprite; for the others the node
    // still hangs under the body.
    return backHead;
}

skeleton::SkeletonSprite* PlantSceneBuilder::SpriteAdd(engine::Node& parent, std::string name,
                                                       const std::string& path,
                                                       const std::string& skin) {
    // An empty path means the kind has no such part, so no node is made and the caller gets null.
    if (path.empty())
        return nullptr;
    auto* sprite = parent.CreateChild<skeleton::SkeletonSprite>(std::move(name));
    // A skeleton that cannot be read is reported by the cache; the sprite then draws nothing.
    sprite->SetSkeletonData(GameServices::Get().Skeletons().Load(path));
    BattlePlantKind::SkinShow(sprite, skin);
    return sprite;
}

skeleton::SkeletonSprite* PlantSceneBuilder::HeadAdd(skeleton::SkeletonSprite* body,
                                                     std::string bone, std::string name,
                                                     const std::string& path,
                                                     const std::string& skin) {
    // Without a body there is no bone to ride on, so the head is left out as well.
    if (!body || path.empty())
        return nullptr;
    // The follower sits between body and head, so the head moves with the bone: "HeadSprite" hangs
    // under "HeadSpriteAnchor". The anchor's name has to be built before name is moved from below.
    auto* anchor = body->CreateChild<skeleton::BoneFollower>(name + "Anchor");
    anchor->SetBoneName(std::move(bone));
    return SpriteAdd(*anchor, std::move(name), path, skin);
}

// The heads share one skeleton and skin and differ only in the bone they follow. With no body or
// no head skeleton all three stay null.
void PlantSceneBuilder::ThreeHeadsAdd(BattlePlantKind& plant, const PlantKindConfig& config) {
    plant.headSprite1 =
        HeadAdd(plant.bodySprite, "Head1", "HeadSprite1", config.headSkeleton, config.skin);
    plant.headSprite2 =
        HeadAdd(plant.bodySprite, "Head2", "HeadSprite2", config.headSkeleton, config.skin);
    plant.headSprite3 =
        HeadAdd(plant.bodySprite, "Head3", "HeadSprite3", config.headSkeleton, config.skin);
}

engine::Node2D* PlantSceneBuilder::MarkerAdd(skeleton::SkeletonSprite* sprite,
                                             engine::Node2D& fallback) {
    // A marker is made in either case, so the fire component gets a valid node even when the plant
    // has no sprite.
    engine::Node& parent = sprite ? static_cast<engine::Node&>(*sprite) : fallback;
    auto* marker = parent.CreateChild<skeleton::BoneFollower>("FirePosMarker");
    marker->SetBoneName("FireMarker");
    return marker;
}

// Both fire components of a plant take their interval and targeting flags from the same config, so
// they differ only in projectile, marker and name.
FireConponent* PlantSceneBuilder::FireAdd(BattlePlantKind& plant, std::string name,
                                          std::shared_ptr<ProjectileConfig> projectile,
                                          const PlantKindConfig& config, engine::Node2D* marker) {
    auto* fire = plant.CreateChild<FireConponent>(std::move(name));
    fire->projectileConfig = std::move(projectile);
    fire->fireInterval = config.fireInterval;
    fire->firePosMarker = marker;
    fire->checkGround = config.checkGround;
    fire->fireEveryLine = config.fireEveryLine;
    auto* reach = fire->CreateChild<engine::Area2D>("CheckArea");
    // Layer 0 keeps the reach from being found by other areas, while its mask looks for the layer
    // that BodyAreaAdd gives to bodies.
    reach->SetCollisionLayer(0u);
    reach->SetCollisionMask(BattleCharacter::kCharacterLayer);
    // Along the lane ahead of the plant, and behind it too for a kind that shoots both ways.
    const float length = config.reachBehind ? 2.0f * kReachLength : kReachLength;
    // Shooting ahead only, the shape is 1100 long and centred at 550, so it spans 0 to 1100. With
    // reachBehind it is 2200 long and centred at 0, so it spans -1100 to 1100. In height it covers
    // -50 to -10 in both cases.
    const float centre = config.reachBehind ? 0.0f : 0.5f * kReachLength;
    reach->CreateShape<engine::RectangleShape>(engine::Vector2{length, kReachHeight},
                                               engine::Vector2{centre, -kReachLift});
    fire->checkArea = reach;
    return fire;
}

// Shape 0 must already be the rectangle FireAdd creates, since the cast takes its type as given.
// Until the kind moves them, both copies lie exactly on the own lane.
void PlantSceneBuilder::SideReachAdd(engine::Area2D& reach) {
    // Copies of the own lane's shape; the kind moves them to the lanes above and below.
    const auto* own = static_cast<const engine::RectangleShape*>(reach.GetShape(0));
    for (int side = 0; side < 2; ++side)
        reach.CreateShape<engine::RectangleShape>(own->GetSize(), own->GetOffset());
}

// The rectangle spans -25 to 25 across and -70 to 0 in height, so its lower edge rests on the
// plant's origin and it covers the height band of the reaches.
void PlantSceneBuilder::BodyAreaAdd(BattlePlantKind& plant) {
    auto* body = plant.CreateChild<engine::Area2D>("BodyArea");
    body->SetCollisionLayer(BattleCharacter::kCharacterLayer);
    body->CreateShape<engine::RectangleShape>(engine::Vector2{kBodyWidth, kBodyHeight},
                                              engine::Vector2{0.0f, -0.5f * kBodyHeight});
}

void PlantSceneBuilder::RangeEffectAdd(BattlePlantKind& plant, const PlantKindConfig& config) {
    // Either an event list or an attack area is enough to need the component; a kind with neither
    // gets none.
    if (config.rangeEffectEvent.empty() && !config.attackArea)
        return;
    auto* effect = plant.CreateChild<RangeEffectComponent>();
    effect->eventList = config.rangeEffectEvent;
    effect->checkGround = config.rangeEffectCheckGround;
    effect->checkAll = config.rangeEffectCheckAll;
    plant.rangeEffectComponent = effect;
    // A kind with events but no attack area ends here, with the component's checkArea not set by
    // this builder.
    if (!config.attackArea)
        return;
    // Like a fire component's reach: it looks for characters, and nothing finds it.
    auto* area = plant.CreateChild<engine::Area2D>("AttackArea");
    area->SetCollisionLayer(0u);
    area->SetCollisionMask(BattleCharacter::kCharacterLayer);
    // The config gives no size here, so the shape starts with a default one; the plant keeps the
    // pointer so that the shape can be resized later.
    plant.cheakCollisionShape = area->CreateShape<engine::RectangleShape>(engine::Vector2{});
    plant.attackArea = area;
    effect->checkArea = area;
}
