#pragma once

#include "engine/core/TypeRegistry.h"

// Registers every resource class of the game, so files and embedded objects naming them load.
void RegisterGameResources(engine::TypeRegistry& types);
