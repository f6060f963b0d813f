/*
 * Equips a helmeted walker and supplies the parts its subclasses share. FamilyLayout fills in the
 * common skeleton, preset folder and drop node, while each caller brings its own scene path and
 * name. Once FindKindParts has found the drop node, ArmorBreak throws a lost helmet from it; a
 * name outside kPieceSkins only refreshes the look.
 */
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootball.h"

namespace {

constexpr std::array<ZombieKindScene::BoneNode, 1> kDrops{{{"HelmetBoneNode", "Head"}}};

}  // namespace

ZombieFootball::ZombieFootball(std::string name) : BattleZombieKind(std::move(name), kClips) {
    PlainLookUse(kNormalSets, kPieceSkins);
}

const ZombieKindScene::Layout& ZombieFootball::SceneLayout() {
    static const ZombieKindScene::Layout layout = FamilyLayout(kScenePath, "ZombieFootball");
    return layout;
}

void ZombieFootball::ArmorBreak(const std::string& name) {
    if (!ZombieSkinSet::Find(kPieceSkins, name)) {
        SkinRefresh();
        return;
    }
    // Worked out here and captured by value, so the callback does not rely on the name reference
    // still being valid.
    const bool special = name == "HelmetSpecial";
    LosePiece(helmetBoneNode_.Get(), PiecePlace::HEAD, [this, special] {
        SkinRefresh();
        if (special)
            instance->canControl = true;
    });
}

ZombieKindScene::Layout ZombieFootball::FamilyLayout(std::string_view scenePath,
                                                     std::string_view characterName) {
    return {
        .scenePath = scenePath,
        .characterName = characterName,
        .presetFolder = "Preset/Character/Zombie/Normal/ZombieFootball",
        .skeletonPath = kSkeletonPath,
        .drops = kDrops,
    };
}

void ZombieFootball::FindKindParts() {
    helmetBoneNode_ = FindPart<BoneNodeArmorDrop>("HelmetBoneNode");
}

void ZombieFootball::BlackSkinInit() {
    // Replaces the normal recipes chosen in the constructor before the base SkinInit runs.
    PlainLookUse(kBlackSets, kPieceSkins);
    BattleZombieKind::SkinInit();
}
