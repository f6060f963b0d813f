#pragma once

#include <string>

namespace skeleton {

// A named marker keyed in a clip, with optional payload values.
struct Event {
    float time = 0.0f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace skeleton
