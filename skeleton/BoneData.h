#pragma once

#include <string>

namespace skeleton {

// A bone's setup pose, relative to its parent. Rotation is in radians (degrees in the files).
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace skeleton
