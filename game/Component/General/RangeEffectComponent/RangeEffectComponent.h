#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/NodeRef.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"
#include "game/Component/Component/Component.h"

// Applies a list of character events to the owner's targets in reach: those whose areas
// overlap `checkArea`, or with `checkGround` every target of the field. Events run in the
// outer loop, so the first event reaches every target before the second starts, and a target
// listed twice by the area is affected twice.
class RangeEffectComponent : public Component {
public:
    explicit RangeEffectComponent(std::string name = "RangeEffectComponent")
        : Component(std::move(name)) {}

    // The whole field instead of the area.
    bool checkGround = false;
    // Without an area the whole field is in reach.
    engine::NodeRef<engine::Area2D> checkArea;
    // Lifts the visible-field limit of the target queries.
    bool checkAll = false;
    std::vector<std::shared_ptr<CharacterEventConfig>> eventList;

    // Nothing when the owner is no character: it has no camp to find targets for. Returns how
    // many targets the events ran on.
    int Execute();
    // The same loops over the given characters, with no camp or reach filter; entries that
    // are no characters are skipped. Returns how many characters the events ran on.
    template <class T>
    int ExecuteArray(const std::vector<T*>& list);

private:
    void ExecuteTargets(const std::vector<engine::NodeRef<BattleCharacter>>& targets);
};

template <class T>
int RangeEffectComponent::ExecuteArray(const std::vector<T*>& list) {
    // Held weakly, so an event that frees a target leaves no later event a dangling one.
    std::vector<engine::NodeRef<BattleCharacter>> targets;
    targets.reserve(list.size());
    for (T* entry : list) {
        if (auto* character = dynamic_cast<BattleCharacter*>(static_cast<engine::Node*>(entry)))
            targets.emplace_back(character);
    }
    ExecuteTargets(targets);
    return static_cast<int>(targets.size());
}
