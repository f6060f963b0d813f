#pragma once

#include <string>

#include "engine/core/BaseButton.h"
#include "engine/core/Node.h"

// The labelled button of the menus and dialogs, added under `parent`. Every such button is
// made here, so the menus change their buttons' look in one place.
engine::BaseButton* LabelledButton(engine::Node& parent, std::string name, std::string text);
