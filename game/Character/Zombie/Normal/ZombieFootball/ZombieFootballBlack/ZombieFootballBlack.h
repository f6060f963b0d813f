#pragma once

#include <string_view>

#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootball.h"

// The black-clad helmeted walker. Before its ready step, one in five becomes the special kind:
// the special preset, with its helmet, on the black body.
class ZombieFootballBlack : public ZombieFootball {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Normal/ZombieFootballBlack/ZombieFootballBlack";
    static constexpr const char* kSpecialPreset =
        "Preset/Character/Zombie/Normal/ZombieFootball/ZombieFootballSpecial.json";
    static constexpr double kSpecialChance = 0.2;

    ZombieFootballBlack();

    static const ZombieKindScene::Layout& SceneLayout();

    // A draw in [0, 1) of at most kSpecialChance takes the special preset and name; a preset
    // that does not load is reported and the zombie stays black.
    void PresetSwap(double draw, std::string_view presetPath = kSpecialPreset);
    void SkinInit() override;

protected:
    void KindPreReady() override;
};
