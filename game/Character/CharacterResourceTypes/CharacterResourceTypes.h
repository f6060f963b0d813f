#pragma once

#include "engine/core/TypeRegistry.h"

// Makes the character resources (presets, armour, broken parts, character events) known to a
// loader, so files and embedded objects naming them can be built.
void RegisterCharacterResources(engine::TypeRegistry& types);
