#pragma once

#include "engine/core/BoxContainer.h"

namespace engine {

// Children in a column, top to bottom.
class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

}  // namespace engine
