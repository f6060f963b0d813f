#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"

// Deals `num` damage to one character, armour first. FLASTER (crushed flat by a giant or a
// vehicle) also removes at once, through Destroy() and without a death clip, a character whose
// health that damage empties.
class CharacterEventDestroyConfig : public CharacterEventConfig {
public:
    static constexpr std::string_view kTypeName = "CharacterEventDestroyConfig";

    enum class DESTORYTYPE { NORMAL, FLASTER };
    static constexpr std::array<std::pair<std::string_view, DESTORYTYPE>, 2> kDestoryTypeNames{{
        {"NORMAL", DESTORYTYPE::NORMAL},
        {"FLASTER", DESTORYTYPE::FLASTER},
    }};

    // Stored as "destoryType": "type" names the resource class in the file.
    DESTORYTYPE type = DESTORYTYPE::NORMAL;
    float num = 0.0f;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute(BattleCharacter* target) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
