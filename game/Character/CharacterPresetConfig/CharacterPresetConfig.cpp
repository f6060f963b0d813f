/*
 * Reads a preset field by field, checks it as a whole and copies it. Fields bounds values one at a
 * time, and CheckRead then adds what such bounds cannot express: a health strictly above 0 and
 * break points in falling order.
 */
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonReader.h"

void CharacterPresetConfig::Fields(engine::FieldVisitor& visit) {
    visit("hp", hp, {.min = 0, .required = true});
    visit("breakPoint", breakPoint, {.min = 0, .max = 1});
    visit("armor", armor);
    visit("canRecordNum", canRecordNum);
}

void CharacterPresetConfig::CheckRead(const engine::JsonReader& reader) const {
    CheckHealth(reader, hp, breakPoint);
}

void CharacterPresetConfig::CheckHealth(const engine::JsonReader& reader, float hp,
                                        const std::vector<float>& breakPoint) {
    // Negated so that a NaN health fails as well; only one message is given, health first.
    if (!(hp > 0.0f))
        reader.Fail("hp", "expected a health above 0");
    else if (!ValidBreakPoints(breakPoint))
        reader.Fail("breakPoint", "expected fractions between 0 and 1, from high to low");
}

bool CharacterPresetConfig::ValidBreakPoints(const std::vector<float>& breakPoint) {
    float previous = 1.0f;
    for (float fraction : breakPoint) {
        // Equal neighbours pass, and so does an empty list: {0.5, 0.5, 0} is valid, while {0.3,
        // 0.6} fails at 0.6 because it is above 0.3.
        if (!(fraction >= 0.0f && fraction <= previous))
            return false;
        previous = fraction;
    }
    return true;
}

std::shared_ptr<engine::Resource> CharacterPresetConfig::Clone() const {
    return std::make_shared<CharacterPresetConfig>(*this);
}
