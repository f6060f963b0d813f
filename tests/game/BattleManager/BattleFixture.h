#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Node2D.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "tests/game/Character/TestCharacterKinds.h"
#include "tests/game/Services/ServicesFixture.h"

// A running battle scene with the parts BattleManager reads: the character layer, the lawn
// and the sun control, registered as the current battle.
class BattleFixture : public ServicesFixture {
protected:
    BattleFixture() {
        auto scene = std::make_unique<BattleControl>();
        control = scene.get();
        characterNode = control->CreateChild<engine::Node2D>("CharacterNode");
        plantControl = control->CreateChild<PlantControl>();
        sunControl = control->CreateChild<SunControl>();
        control->characterNode = characterNode;
        control->plantControl = plantControl;
        control->sunControl = sunControl;
        tree.SetCurrentSceneNow(std::move(scene), "Scene/MainBattle/MainBattle");
        Battle().currentBattleControl = control;
    }

    static BattleManager& Battle() { return BattleManager::Get(); }

    // Adds a character (or any node) to the character layer, then places it, as the battle does.
    template <class T, class... Args>
    T* Add(engine::Vector2 pos, Args&&... args) {
        T* node = characterNode->CreateChild<T>(std::forward<Args>(args)...);
        node->SetGlobalPosition(pos);
        return node;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFrame);
    }

    BattleControl* control = nullptr;
    engine::Node2D* characterNode = nullptr;
    PlantControl* plantControl = nullptr;
    SunControl* sunControl = nullptr;
};
