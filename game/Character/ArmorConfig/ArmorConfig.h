#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Resource.h"

// One armour piece of a character preset: its name (the key kinds test, "Cone", "Screendoor"),
// where it sits, its health and the fractions of that health at which it shows its next stage.
class ArmorConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "ArmorConfig";

    // BODY: worn (head pieces, helmets, the balloon). FRONT: held in front of the body (doors,
    // shields, ladders, papers); damage reaches FRONT pieces before BODY pieces.
    enum class ARMORTYPE { BODY, FRONT };
    static constexpr std::array<std::pair<std::string_view, ARMORTYPE>, 2> kArmorTypeNames{{
        {"BODY", ARMORTYPE::BODY},
        {"FRONT", ARMORTYPE::FRONT},
    }};

    std::string name;
    // Stored as "armorType": "type" names the resource class in the file.
    ARMORTYPE type = ARMORTYPE::BODY;
    float hp = 100.0f;
    // Fractions of the piece's full health, from high to low: once its health is at or below
    // breakPoint[i] x full health the piece is in stage i.
    std::vector<float> breakPoint;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;
    void CheckRead(const engine::JsonReader& reader) const override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
