/*
 * Ties an armour piece's members to their keys in the resource file, with hp required and not
 * negative and break points held between 0 and 1.
 */
#include "game/Character/ArmorConfig/ArmorConfig.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonReader.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

void ArmorConfig::Fields(engine::FieldVisitor& visit) {
    visit("name", name);
    visit("armorType", type, kArmorTypeNames);
    visit("hp", hp, {.min = 0, .required = true});
    visit("breakPoint", breakPoint, {.min = 0, .max = 1});
}

// Shares the health check with the character preset.
void ArmorConfig::CheckRead(const engine::JsonReader& reader) const {
    CharacterPresetConfig::CheckHealth(reader, hp, breakPoint);
}

std::shared_ptr<engine::Resource> ArmorConfig::Clone() const {
    return std::make_shared<ArmorConfig>(*this);
}
