/*
 * Exposes the texture path to field visitors as a required picture, and clones the config by copy
 * construction.
 */
#include "game/Character/BreakPartConfig/BreakPartConfig.h"

#include "engine/core/FieldVisitor.h"

using engine::FieldInfo;

void BreakPartConfig::Fields(engine::FieldVisitor& visit) {
    visit("texture", texture, {.kind = FieldInfo::Picture, .required = true});
}

std::shared_ptr<engine::Resource> BreakPartConfig::Clone() const {
    return std::make_shared<BreakPartConfig>(*this);
}
