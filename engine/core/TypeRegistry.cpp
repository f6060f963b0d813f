#include "engine/core/TypeRegistry.h"

#include <utility>

namespace engine {

void TypeRegistry::Register(std::string typeName, Factory factory) {
    factories_.insert_or_assign(std::move(typeName), std::move(factory));
}

std::shared_ptr<Resource> TypeRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
