#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Resource.h"
#include "engine/core/StringHash.h"

namespace engine {

// Resource type names ("SpawnConfig") to the code that makes a new, default instance, so a
// {"type": ...} object builds the right class, also inside polymorphic lists.
class TypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<Resource>()>;

    template <class T>
    void Register() {
        Register(std::string(T::kTypeName), [] { return std::make_shared<T>(); });
    }
    void Register(std::string typeName, Factory factory);

    bool Has(std::string_view typeName) const { return factories_.contains(typeName); }
    // Null for a name nobody registered.
    std::shared_ptr<Resource> Create(std::string_view typeName) const;
    // Every registered name, sorted: the classes a new resource can be made of.
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, Factory, StringHash, std::equal_to<>> factories_;
};

}  // namespace engine
