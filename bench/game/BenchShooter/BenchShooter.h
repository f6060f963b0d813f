#pragma once

#include <memory>

#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"
#include "game/Component/General/FireConponent/FireConponent.h"

// A plant whose fire component reaches along its lane to the field's right edge and is due
// every frame, so it asks for a target every frame as a waiting shooter does. Nothing listens
// to its fire signal: it makes no shots, and the shots in flight stay as many as the bench set.
class BenchShooter : public BattlePlant {
public:
    static constexpr float kReachHeight = 60.0f;

    BenchShooter() : BattlePlant("BenchShooter") {
        config = std::make_shared<CharacterPresetConfig>();
        config->hp = 1e12f;
        camp = CAMP::PLANT;
        auto* body = CreateChild<engine::Area2D>("BodyArea");
        body->CreateShape<engine::RectangleShape>(engine::Vector2{40.0f, 60.0f},
                                                  engine::Vector2{0.0f, -30.0f});
        fire_ = CreateChild<FireConponent>();
        fire_->fireInterval = 0.0f;
        reach_ = fire_->CreateChild<engine::Area2D>("CheckArea");
        reach_->SetMonitorable(false);
        reachShape_ = reach_->CreateShape<engine::RectangleShape>(engine::Vector2{});
        fire_->checkArea = reach_;
    }

    // Places the plant on a cell and stretches its reach from there to the field's edge.
    void PlaceOn(engine::Vector2i cell) {
        BattleManager& battle = BattleManager::Get();
        gridPos = cell;
        const engine::Vector2 ground = battle.GetCellPos(cell);
        SetGlobalPosition(ground);
        const float length = BattleManager::kVisibleFieldRight - ground.x;
        reachShape_->SetSize({length, kReachHeight});
        reach_->SetGlobalPosition({ground.x + length / 2.0f, ground.y - kReachHeight / 2.0f});
    }

private:
    FireConponent* fire_ = nullptr;
    engine::Area2D* reach_ = nullptr;
    engine::RectangleShape* reachShape_ = nullptr;
};
