/*
 * Supplies the default read check, which accepts everything, and copying through Clone().
 */
#include "engine/core/Resource.h"

namespace engine {

void Resource::CheckRead(const JsonReader& /*reader*/) const {}

std::shared_ptr<Resource> Resource::Duplicate() const {
    std::shared_ptr<Resource> copy = Clone();
    // Clone() uses the copy constructor, which copies the path too.
    copy->path_.clear();
    return copy;
}

}  // namespace engine
