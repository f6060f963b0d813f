/*
 * Sets up a zombie with one losable piece, its hat, and the plain body sets shared with other
 * kinds. The layout names the drop node that FindKindParts later finds and ArmorBreak passes to
 * LosePiece. Any other broken piece only leads to a redraw.
 */
#include "game/Character/Zombie/Quimbrel/ZombieSleeper/ZombieSleeper.h"

namespace {

constexpr std::array<ZombieKindScene::BoneNode, 1> kDrops{{{"SleepHatBoneNode", "Head"}}};
// Shakes and physique are left out, so the layout's defaults hold: no shake nodes and NORMAL.
constexpr ZombieKindScene::Layout kLayout{
    .scenePath = ZombieSleeper::kScenePath,
    .characterName = "ZombieSleeper",
    .presetFolder = "Preset/Character/Zombie/Quimbrel/ZombieSleeper",
    .skeletonPath = "Assets/Skeleton/Zombie/ZombieSleeper/ZombieSleeper.json",
    .drops = kDrops,
};

}  // namespace

ZombieSleeper::ZombieSleeper() : BattleZombieKind("ZombieSleeper", kClips) {
    PlainLookUse(ZombieSkinSet::kPlainBodySets, kPieceSkins);
}

const ZombieKindScene::Layout& ZombieSleeper::SceneLayout() {
    return kLayout;
}

void ZombieSleeper::ArmorBreak(const std::string& name) {
    if (name == "SleepHat")
        LosePiece(sleepHatBoneNode_.Get(), PiecePlace::HEAD);
    else
        SkinRefresh();
}

void ZombieSleeper::FindKindParts() {
    sleepHatBoneNode_ = FindPart<BoneNodeArmorDrop>("SleepHatBoneNode");
}
