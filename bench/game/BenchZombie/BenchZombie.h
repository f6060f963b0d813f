#pragma once

#include <memory>

#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

// A zombie that never runs out of health. With a speed it walks left and, at the left end of
// its stretch, starts again from the right one, so a long run keeps the field as crowded.
class BenchZombie : public BattleZombie {
public:
    static constexpr float kLeftEnd = 300.0f;
    static constexpr float kRightEnd = 1000.0f;

    explicit BenchZombie(float walkSpeed = 0.0f) : BattleZombie("BenchZombie"), speed_(walkSpeed) {
        config = std::make_shared<CharacterPresetConfig>();
        config->hp = 1e12f;
        camp = CAMP::ZOMBIE;
    }

protected:
    void KindStep(double delta) override {
        if (speed_ == 0.0f)
            return;
        float x = GetPosition().x - speed_ * static_cast<float>(delta);
        if (x < kLeftEnd)
            x = kRightEnd;
        SetPosition({x, GetPosition().y});
        gridPos.x = static_cast<int>(BattleManager::Get().GetGridX(GetGlobalPosition().x));
    }

private:
    float speed_;
};
