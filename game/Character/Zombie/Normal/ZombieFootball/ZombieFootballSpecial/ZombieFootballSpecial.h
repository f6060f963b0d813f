#pragma once

#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootball.h"

// The helmeted walker in the special helmet, on the black body; it becomes controllable once
// the helmet is off.
class ZombieFootballSpecial : public ZombieFootball {
public:
    static constexpr const char* kScenePath =
        "Prefab/Character/Zombie/Normal/ZombieFootballSpecial/ZombieFootballSpecial";

    ZombieFootballSpecial();

    static const ZombieKindScene::Layout& SceneLayout();

    void SkinInit() override;
};
