/*
 * Sets up a zombie whose one listed armour piece, the diamond, decides its physique. The layout
 * names the drop node for the scene builder, and FindKindParts looks the node up by that same
 * name, so the two strings must agree. ArmorBreak hands the node to LosePiece.
 */
#include "game/Character/Zombie/Quimbrel/ZombieDiamond/ZombieDiamond.h"

namespace {

constexpr std::array<ZombieKindScene::BoneNode, 1> kDrops{{{"ArmorHeadBoneNode", "Head"}}};
constexpr ZombieKindScene::Layout kLayout{
    .scenePath = ZombieDiamond::kScenePath,
    .characterName = "ZombieDiamond",
    .presetFolder = "Preset/Character/Zombie/Quimbrel/ZombieDiamond",
    .skeletonPath = "Assets/Skeleton/Zombie/ZombieDiamond/ZombieDiamond.json",
    .drops = kDrops,
    .physique = BattleZombie::PHYSIQUE::HEAVY,
};

}  // namespace

ZombieDiamond::ZombieDiamond() : BattleZombieKind("ZombieDiamond", kClips) {
    PlainLookUse(ZombieSkinSet::kPlainBodySets, kPieceSkins);
}

const ZombieKindScene::Layout& ZombieDiamond::SceneLayout() {
    return kLayout;
}

void ZombieDiamond::ArmorBreak(const std::string& name) {
    if (name != "Diamond") {
        SkinRefresh();
        return;
    }
    // The change to NORMAL and the redraw sit in the callback, so they wait until LosePiece runs
    // it.
    LosePiece(armorHeadBoneNode_.Get(), PiecePlace::HEAD, [this] {
        physique = PHYSIQUE::NORMAL;
        SkinRefresh();
    });
}

void ZombieDiamond::KindPicks() {
    // Picked separately, so the idle and walk variants need not match.
    idleAnime = RandomPick();
    walkAnime = RandomPick();
}

void ZombieDiamond::FindKindParts() {
    armorHeadBoneNode_ = FindPart<BoneNodeArmorDrop>("ArmorHeadBoneNode");
}

// It leaves the battle without Destroy(): only the node goes.
void ZombieDiamond::FadeEnd() {
    QueueFree();
}
