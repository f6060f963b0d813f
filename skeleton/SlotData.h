#pragma once

#include <string>

#include "engine/core/Color.h"

namespace skeleton {

// A drawing place on a bone. Slots draw in the order of the skeleton's slot list.
struct SlotData {
    std::string name;
    int bone = -1;
    // Id of the setup attachment's name in the skeleton data; -1 shows nothing.
    int attachmentName = -1;
    engine::Color color;
};

}  // namespace skeleton
