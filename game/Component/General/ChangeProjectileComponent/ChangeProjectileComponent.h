#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/Node2D.h"
#include "game/Component/Component/Component.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/ChangeProjectileConfig/ChangeProjectileConfig.h"

// The converter of a character: a direct child of it, which it takes as its owner when ready.
// An own-camp projectile of the owner's lane (or one that fires every lane) passing through
// checkArea turns into what the first entry naming it gives; each converter converts one
// flight once, and a shot that has already struck is left alone. When ready it adds the
// projectiles' layer to checkArea's mask, so the area sees shots.
class ChangeProjectileComponent : public Component {
public:
    explicit ChangeProjectileComponent(std::string name = "ChangeProjectileComponent");

    // Tried in order.
    std::vector<std::shared_ptr<ChangeProjectileConfig>> projectileConfig;
    engine::Area2D* checkArea = nullptr;
    BattleCharacter* owner = nullptr;

protected:
    void ComponentReady() override;

private:
    void AreaEntered(engine::Area2D* area);
};
