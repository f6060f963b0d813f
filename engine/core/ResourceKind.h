#pragma once

#include <string_view>

#include "engine/core/Resource.h"

namespace engine {

// The class a caller expects where a resource is read: its name for error messages and a test
// that accepts the class and everything derived from it.
struct ResourceKind {
    std::string_view name;
    bool (*matches)(const Resource* resource);

    template <class T>
    static ResourceKind Of() {
        return {T::kTypeName, [](const Resource* resource) {
                    return dynamic_cast<const T*>(resource) != nullptr;
                }};
    }
};

}  // namespace engine
