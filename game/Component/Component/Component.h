#pragma once

#include <string>

#include "engine/core/Node2D.h"

class BattleCharacter;

// A behaviour piece a character (or another node) carries: a direct child of the node it
// serves, which it takes as its owner once it is ready. Ready runs children first, so the
// owner's own ready step (a character's `instance`) comes after ComponentReady; per frame the
// owner runs first and the component reads it as it stands after its step.
class Component : public engine::Node2D {
public:
    explicit Component(std::string name) : engine::Node2D(std::move(name)) {}

    // Null until the component is ready.
    engine::Node2D* GetOwner() const { return owner_; }
    // The owner when it is a character, else null.
    BattleCharacter* GetOwnerCharacter() const { return ownerCharacter_; }

protected:
    virtual void ComponentReady() {}

private:
    void Ready() final;

    engine::Node2D* owner_ = nullptr;
    BattleCharacter* ownerCharacter_ = nullptr;
};
