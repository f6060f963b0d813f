#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballSpecial/ZombieFootballSpecial.h"

#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballBlack/ZombieFootballBlack.h"

ZombieFootballSpecial::ZombieFootballSpecial() : ZombieFootball("ZombieFootballSpecial") {}

const ZombieKindScene::Layout& ZombieFootballSpecial::SceneLayout() {
    static const ZombieKindScene::Layout layout =
        FamilyLayout(kScenePath, "ZombieFootballSpecial", ZombieFootballBlack::kSpecialPreset);
    return layout;
}

void ZombieFootballSpecial::SkinInit() {
    BodyBuild(kBlackSets);
}
