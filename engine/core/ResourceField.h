#pragma once

#include <memory>
#include <utility>

#include "engine/core/Resource.h"
#include "engine/core/ResourceKind.h"

namespace engine {

// A sub-resource member (a std::shared_ptr to some resource class T), seen as a Resource with
// the class it must be of.
class ResourceField {
public:
    template <class T>
    explicit ResourceField(std::shared_ptr<T>& value)
        : kind_(ResourceKind::Of<T>()),
          value_(&value),
          get_([](const void* member) -> std::shared_ptr<Resource> {
              return *static_cast<const std::shared_ptr<T>*>(member);
          }),
          set_([](void* member, std::shared_ptr<Resource> resource) {
              *static_cast<std::shared_ptr<T>*>(member) =
                  std::static_pointer_cast<T>(std::move(resource));
          }) {}

    const ResourceKind& Kind() const { return kind_; }
    std::shared_ptr<Resource> Get() const { return get_(value_); }
    // `resource` is null or matches Kind().
    void Set(std::shared_ptr<Resource> resource) { set_(value_, std::move(resource)); }

private:
    ResourceKind kind_;
    void* value_;
    std::shared_ptr<Resource> (*get_)(const void* member);
    void (*set_)(void* member, std::shared_ptr<Resource> resource);
};

}  // namespace engine
