#pragma once

#include <memory>
#include <string>

#include "skeleton/SkeletonData.h"

namespace skeleton {

// The data of a skeleton file, or why it could not be read: the error names the file and
// the item at fault.
struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;
    std::string error;

    bool Ok() const { return data != nullptr; }
};

}  // namespace skeleton
