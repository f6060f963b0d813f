#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Area2D.h"
#include "engine/core/Node.h"
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/Character/Plant/PlantKindConfig/PlantKindConfig.h"

// Builds a plant kind's scene from its PlantKindConfig: the body sprite under spriteGroup, the
// head (and back head) riding on the body's "Head" ("HeadBack") bone, or three heads on
// "Head1" to "Head3", the body area, and the fire components with their reach along the lane
// (and the lanes beside it) and their markers on the "FireMarker" bone of the sprite that
// shoots (head 1 of three); for one-use kinds the range effect component and its attack
// square. A missing or broken config or skeleton is reported; the plant is
// then built without what it lacks.
class PlantSceneBuilder {
public:
    static constexpr float kReachLength = 1100.0f;
    static constexpr float kReachHeight = 40.0f;
    static constexpr float kReachLift = 30.0f;
    static constexpr float kBodyWidth = 50.0f;
    static constexpr float kBodyHeight = 70.0f;

    template <class T>
    static std::unique_ptr<engine::Node> Build(std::string_view configPath) {
        auto plant = std::make_unique<T>();
        skeleton::SkeletonSprite* backHead = Dress(*plant, configPath);
        if constexpr (requires { plant->backHeadSprite; })
            plant->backHeadSprite = backHead;
        return plant;
    }

private:
    // Returns the back head, if the config gives one.
    static skeleton::SkeletonSprite* Dress(BattlePlantKind& plant, std::string_view configPath);
    static skeleton::SkeletonSprite* SpriteAdd(engine::Node& parent, std::string name,
                                               const std::string& path, const std::string& skin);
    static skeleton::SkeletonSprite* HeadAdd(skeleton::SkeletonSprite* body, std::string bone,
                                             std::string name, const std::string& path,
                                             const std::string& skin);
    // The head skeleton on the body's "Head1", "Head2" and "Head3" bones.
    static void ThreeHeadsAdd(BattlePlantKind& plant, const PlantKindConfig& config);
    static engine::Node2D* MarkerAdd(skeleton::SkeletonSprite* sprite, engine::Node2D& fallback);
    static FireConponent* FireAdd(BattlePlantKind& plant, std::string name,
                                  std::shared_ptr<ProjectileConfig> projectile,
                                  const PlantKindConfig& config, engine::Node2D* marker);
    // Shapes 1 and 2 of the reach: the upper and the lower.
    static void SideReachAdd(engine::Area2D& reach);
    static void BodyAreaAdd(BattlePlantKind& plant);
    // The one-use kinds' effect component and attack square.
    static void RangeEffectAdd(BattlePlantKind& plant, const PlantKindConfig& config);
};
