/*
 * Lists a level card's battle and picture for the field visitor; a clone points to the same battle
 * config.
 */
#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"

#include "engine/core/FieldVisitor.h"

using engine::FieldInfo;

void LevelChooseConfig::Fields(engine::FieldVisitor& visit) {
    visit("battle", battle, {.required = true});
    visit("image", image, {.kind = FieldInfo::Picture});
}

std::shared_ptr<engine::Resource> LevelChooseConfig::Clone() const {
    return std::make_shared<LevelChooseConfig>(*this);
}
