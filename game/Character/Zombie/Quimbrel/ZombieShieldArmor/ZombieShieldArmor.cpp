/*
 * Runs a zombie with two losable pieces and two complete body looks, one with the shield and one
 * without. SkinInit builds both looks and every SkinRefresh composes the visible skin from them,
 * the body's stage and the armour list. ArmorBreak sends the helmet and the shield to their own
 * drop nodes and only redraws for any other name. The node names in the layout must match those
 * FindKindParts asks for.
 */
#include "game/Character/Zombie/Quimbrel/ZombieShieldArmor/ZombieShieldArmor.h"

namespace {

constexpr int kBodyStageHeadOff = 1;
constexpr std::array<ZombieKindScene::BoneNode, 2> kDrops{{
    {"ArmorHeadBoneNode", "Head"},
    {"ArmorFrontBoneNode", "Front"},
}};
// Follows the same bone as ArmorFrontBoneNode, so both nodes hang on one "FrontBoneFollower".
constexpr std::array<ZombieKindScene::BoneNode, 1> kShakes{{{"ArmorFrontBoneNodeShake", "Front"}}};
constexpr ZombieKindScene::Layout kLayout{
    .scenePath = ZombieShieldArmor::kScenePath,
    .characterName = "ZombieShieldArmor",
    .presetFolder = "Preset/Character/Zombie/Quimbrel/ZombieShieldArmor",
    .skeletonPath = "Assets/Skeleton/Zombie/ZombieShieldArmor/ZombieShieldArmor.json",
    .drops = kDrops,
    .shakes = kShakes,
    // Shown by the look while the shield is worn.
    .shakesShown = false,
    .physique = BattleZombie::PHYSIQUE::HEAVY,
};

}  // namespace

ZombieShieldArmor::ZombieShieldArmor() : BattleZombieKind("ZombieShieldArmor", kClips) {}

const ZombieKindScene::Layout& ZombieShieldArmor::SceneLayout() {
    return kLayout;
}

void ZombieShieldArmor::ArmorBreak(const std::string& name) {
    if (name == "HelmetDefend") {
        LosePiece(armorHeadBoneNode_.Get(), PiecePlace::HEAD);
    } else if (name == "Shield") {
        // Set before LosePiece, not in a callback as ZombieDiamond does, so the physique is
        // already NORMAL while the piece is being lost.
        physique = PHYSIQUE::NORMAL;
        LosePiece(armorFrontBoneNode_.Get(), PiecePlace::FRONT, {}, armorFrontBoneNodeShake_.Get());
    } else {
        SkinRefresh();
    }
}

void ZombieShieldArmor::SkinInit() {
    // Both sets must be built before SkinRefresh composes from them.
    normalSkin_.Build(bodySprite_.Get(), kNormalSets, MissingSkinReport());
    shieldSkin_.Build(bodySprite_.Get(), kShieldSets, MissingSkinReport());
    ZombieSkinSet::Check(bodySprite_.Get(), kPieceSkins, MissingSkinReport());
    SkinRefresh();
}

void ZombieShieldArmor::SkinRefresh() {
    if (!instance)
        return;
    const int stage = instance->breakPointStage;
    // With dressTongue 1, stage 0 adds the tongue, while stage 1 passes an empty name because the
    // head is off.
    const bool tongue = stage != kBodyStageHeadOff && dressTongue == 1;
    // A listed Shield restarts the skin from shieldSkin_, which drops the tongue too. Body stage 0
    // with the Shield at stage -1 gives "ScreendoorArmBreak" plus "Shield1".
    normalSkin_.ShowRebuilt(bodySprite_.Get(), stage, tongue ? kTongueSkin : "",
                            instance->armorList, kPieceSkins,
                            {"Shield", shieldSkin_, armorFrontBoneNodeShake_.Get()});
}

void ZombieShieldArmor::KindPicks() {
    idleAnime = RandomPick();
    walkAnime = RandomPick();
    dressTongue = RandomPick();
}

void ZombieShieldArmor::FindKindParts() {
    armorHeadBoneNode_ = FindPart<BoneNodeArmorDrop>("ArmorHeadBoneNode");
    armorFrontBoneNode_ = FindPart<BoneNodeArmorDrop>("ArmorFrontBoneNode");
    armorFrontBoneNodeShake_ = FindPart<BoneNodeShake>("ArmorFrontBoneNodeShake");
    // Copies the reference found just above, so it has to come after that lookup.
    eatStillShake_ = armorFrontBoneNodeShake_;
}

BoneNodeShake* ZombieShieldArmor::FrontShake(const std::string& name) const {
    return name == "Shield" ? armorFrontBoneNodeShake_.Get() : nullptr;
}
