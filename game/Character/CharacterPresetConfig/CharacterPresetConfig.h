#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"
#include "game/Character/ArmorConfig/ArmorConfig.h"

// What a character kind starts a battle with: health, the fractions of it at which the body
// breaks, the armour it wears and whether it counts in the plant and zombie numbers.
class CharacterPresetConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "CharacterPresetConfig";

    float hp = 100.0f;
    // Fractions of full health, from high to low: once health is at or below
    // breakPoint[i] x full health the body is in stage i (stage -1 while above them all).
    std::vector<float> breakPoint;
    // In list order; the order is the order kinds compose their looks in.
    std::vector<std::shared_ptr<ArmorConfig>> armor;
    bool canRecordNum = true;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;
    void CheckRead(const engine::JsonReader& reader) const override;

    // The check both this preset and its armour pieces make on what they read: a health
    // above 0 and valid break points.
    static void CheckHealth(const engine::JsonReader& reader, float hp,
                            const std::vector<float>& breakPoint);
    static bool ValidBreakPoints(const std::vector<float>& breakPoint);

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
