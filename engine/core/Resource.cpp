#include "engine/core/Resource.h"

namespace engine {

std::shared_ptr<Resource> Resource::Duplicate() const {
    std::shared_ptr<Resource> copy = Clone();
    copy->path_.clear();
    return copy;
}

}  // namespace engine
