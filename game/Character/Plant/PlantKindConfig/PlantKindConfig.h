#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"

// The tunables of a plant kind's scene: its health preset, skeletons and first skin, and what
// its fire components shoot and how often.
class PlantKindConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "PlantKindConfig";

    std::shared_ptr<CharacterPresetConfig> preset;
    std::string bodySkeleton;
    // Empty for kinds drawn by the body alone.
    std::string headSkeleton;
    std::string backHeadSkeleton;
    // headSkeleton drawn three times, on the body's "Head1", "Head2" and "Head3" bones.
    bool threeHeads = false;
    std::string skin = "Normal";
    // fireConponent's projectile; null for a kind that does not shoot.
    std::shared_ptr<ProjectileConfig> projectile;
    // The second component's (fireConponent2, or fireConponentBack for a back head).
    std::shared_ptr<ProjectileConfig> projectile2;
    float fireInterval = 1.5f;
    bool checkGround = false;
    // The shots strike characters of every lane (a rolling nut strikes where it rolls).
    bool fireEveryLine = false;
    // The reach runs behind the plant as well as ahead.
    bool reachBehind = false;
    // The reach also holds an upper and a lower shape, which the kind moves to the lanes above
    // and below.
    bool sideReach = false;

    // One-use kinds: the events of their rangeEffectComponent (none: no component), which
    // looks at the whole field with rangeEffectCheckGround, past the visible field with
    // rangeEffectCheckAll, and otherwise at the plant's attackArea.
    std::vector<std::shared_ptr<CharacterEventConfig>> rangeEffectEvent;
    bool rangeEffectCheckGround = false;
    bool rangeEffectCheckAll = false;
    // The square the kind sizes in cells; it looks for characters and lies on no layer.
    bool attackArea = false;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;
    void CheckRead(const engine::JsonReader& reader) const override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
