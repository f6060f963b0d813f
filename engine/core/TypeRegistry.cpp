/*
 * Keeps a map from type names to factories and builds resources by name.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <utility>

namespace engine {

void TypeRegistry::Register(std::string typeName, Factory factory) {
    // Registering a name again replaces its factory, so the last registration wins.
    factories_.insert_or_assign(std::move(typeName), std::move(factory));
}

std::shared_ptr<Resource> TypeRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    // The hash map has no fixed order; sorting makes the list independent of it.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
