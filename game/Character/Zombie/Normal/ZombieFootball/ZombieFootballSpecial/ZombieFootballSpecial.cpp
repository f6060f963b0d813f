/*
 * Gives the special variant its own name and scene path, and takes the black body from the
 * family's shared helper.
 */
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballSpecial/ZombieFootballSpecial.h"

ZombieFootballSpecial::ZombieFootballSpecial() : ZombieFootball("ZombieFootballSpecial") {}

const ZombieKindScene::Layout& ZombieFootballSpecial::SceneLayout() {
    static const ZombieKindScene::Layout layout = FamilyLayout(kScenePath, "ZombieFootballSpecial");
    return layout;
}

void ZombieFootballSpecial::SkinInit() {
    BlackSkinInit();
}
