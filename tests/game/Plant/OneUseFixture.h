#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"
#include "game/ObjectManager/ObjectManager.h"
#include "tests/game/Plant/PlantFixture.h"

// A character event that hands each call to a test.
class ProbeEvent : public CharacterEventConfig {
public:
    explicit ProbeEvent(std::function<void(BattleCharacter*)> probe) : probe_(std::move(probe)) {}

    std::string_view TypeName() const override { return "ProbeEvent"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    void Execute(BattleCharacter* character) override { probe_(character); }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<ProbeEvent>(*this);
    }

private:
    std::function<void(BattleCharacter*)> probe_;
};

// The plant lawn, with the one-use kinds' events replaced by a probe that writes down whom
// they reach, and the effects they leave under the object manager.
class OneUseFixture : public PlantFixture {
protected:
    static constexpr const char* kBombSound = "Assets/Audio/Effect/Plant/Cherrybomb/Cherrybomb.ogg";
    static constexpr const char* kBurnSound = "Assets/Audio/Effect/Plant/Jalapeno/Jalapeno.ogg";

    // Planted with the probe in place of its events.
    BattlePlantKind* Probed(const std::string& scene, engine::Vector2i cell = {4, 2}) {
        BattlePlantKind* plant = Plant(scene, cell);
        if (plant && plant->rangeEffectComponent)
            plant->rangeEffectComponent->eventList = {
                std::make_shared<ProbeEvent>([this](BattleCharacter* target) {
                    reached.push_back(target ? target->GetName() : "null");
                })};
        return plant;
    }

    // Runs until the probe has run or the plant is gone, at most `seconds`.
    void RunUntilReached(double seconds) {
        const std::size_t before = reached.size();
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && reached.size() == before; ++i)
            Step();
    }

    // The live effects of kind T under the object manager, in the order they were popped.
    template <class T>
    std::vector<T*> Effects() {
        std::vector<T*> found;
        ObjectManager::Get().ForEachChild([&](engine::Node* child) {
            auto* effect = dynamic_cast<T*>(child);
            if (effect && effect->IsInsideTree() && !effect->IsQueuedForDeletion())
                found.push_back(effect);
        });
        return found;
    }

    TestZombie* ZombieAt(const std::string& name, engine::Vector2i cell) {
        return Zombie(name, Battle().GetCellPos(cell).x, cell.y);
    }

    std::vector<std::string> reached;
};
