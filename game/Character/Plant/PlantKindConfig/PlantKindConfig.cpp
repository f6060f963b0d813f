/*
 * Binds each tunable of a plant kind to a key of the same name, refuses a config without a body
 * skeleton, and copies the resource. A new member has to be visited in Fields as well, or visitors
 * will not see it.
 */
#include "game/Character/Plant/PlantKindConfig/PlantKindConfig.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonReader.h"

using engine::FieldInfo;

void PlantKindConfig::Fields(engine::FieldVisitor& visit) {
    visit("preset", preset);
    visit("bodySkeleton", bodySkeleton, {.kind = FieldInfo::Skeleton, .required = true});
    visit("headSkeleton", headSkeleton, {.kind = FieldInfo::Skeleton});
    visit("backHeadSkeleton", backHeadSkeleton, {.kind = FieldInfo::Skeleton});
    visit("threeHeads", threeHeads);
    visit("skin", skin);
    visit("projectile", projectile);
    visit("projectile2", projectile2);
    visit("fireInterval", fireInterval, {.min = 0});
    visit("checkGround", checkGround);
    visit("fireEveryLine", fireEveryLine);
    visit("reachBehind", reachBehind);
    visit("rangeEffectEvent", rangeEffectEvent);
    visit("rangeEffectCheckGround", rangeEffectCheckGround);
    visit("rangeEffectCheckAll", rangeEffectCheckAll);
    visit("attackArea", attackArea);
    visit("sideReach", sideReach);
}

void PlantKindConfig::CheckRead(const engine::JsonReader& reader) const {
    if (bodySkeleton.empty())
        reader.Fail("bodySkeleton", "expected the path of the body's skeleton");
}

// The copy is shallow for shared_ptr members: the clone shares its preset, projectiles and event
// configs with the source, so editing one of those through either changes both.
std::shared_ptr<engine::Resource> PlantKindConfig::Clone() const {
    return std::make_shared<PlantKindConfig>(*this);
}
