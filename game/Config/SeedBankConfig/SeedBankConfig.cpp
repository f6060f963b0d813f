/*
 * Exposes the packet list to a field visitor; a copy shares the packet objects.
 */
#include "game/Config/SeedBankConfig/SeedBankConfig.h"

#include "engine/core/FieldVisitor.h"

void SeedBankConfig::Fields(engine::FieldVisitor& visit) {
    visit("packets", packets);
}

std::shared_ptr<engine::Resource> SeedBankConfig::Clone() const {
    return std::make_shared<SeedBankConfig>(*this);
}
