#pragma once

#include "engine/core/BoxContainer.h"

namespace engine {

// Children in a row, left to right.
class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

}  // namespace engine
