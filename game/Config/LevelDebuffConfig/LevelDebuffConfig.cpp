/*
 * Lists a debuff's events, save key and display fields for the field visitor; a clone copies the
 * event list but shares the events in it.
 */
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"

#include "engine/core/FieldVisitor.h"

using engine::FieldInfo;

void LevelDebuffConfig::Fields(engine::FieldVisitor& visit) {
    visit("levelEvent", levelEvent);
    visit("saveKey", saveKey);
    visit("debuffName", debuffName);
    visit("texture", texture, {.kind = FieldInfo::Picture});
    visit("describe", describe);
}

std::shared_ptr<engine::Resource> LevelDebuffConfig::Clone() const {
    return std::make_shared<LevelDebuffConfig>(*this);
}
