/*
 * Draws a random number before the ready step and, on a low draw, swaps the preset and character
 * name for the special ones. SkinInit uses the black body in either case.
 */
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballBlack/ZombieFootballBlack.h"

#include "engine/core/SceneTree.h"
#include "game/GameServices/GameServices.h"

ZombieFootballBlack::ZombieFootballBlack() : ZombieFootball("ZombieFootballBlack") {}

const ZombieKindScene::Layout& ZombieFootballBlack::SceneLayout() {
    static const ZombieKindScene::Layout layout = FamilyLayout(kScenePath, "ZombieFootballBlack");
    return layout;
}

void ZombieFootballBlack::PresetSwap(double draw, std::string_view presetPath) {
    // With a chance of 0.2, a draw of 0.15 goes on to load and 0.35 returns.
    if (draw > kSpecialChance)
        return;
    std::shared_ptr<CharacterPresetConfig> special =
        GameServices::Get().Resources().Load<CharacterPresetConfig>(presetPath);
    if (!special)
        return;
    // Changed only after a successful load, so name and preset stay matched.
    characterName = "ZombieFootballSpecial";
    config = std::move(special);
}

void ZombieFootballBlack::SkinInit() {
    BlackSkinInit();
}

void ZombieFootballBlack::KindPreReady() {
    PresetSwap(GetTree()->GetRandom().Randf());
}
