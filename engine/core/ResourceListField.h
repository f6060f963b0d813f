/*
 * Lets code that does not know T read and replace a vector of shared pointers to T. The
 * constructor captures the type in three plain functions, and Size, At and Assign pass them the
 * stored address. The field refers to the caller's vector, so changes land there directly.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Resource.h"
#include "engine/core/ResourceKind.h"

namespace engine {

// A list of sub-resources (a std::vector of std::shared_ptr to some resource class T), each
// entry of its own class derived from T.
class ResourceListField {
public:
    template <class T>
    explicit ResourceListField(std::vector<std::shared_ptr<T>>& list)
        : kind_(ResourceKind::Of<T>()),
          list_(&list),
          size_([](const void* member) { return static_cast<const List<T>*>(member)->size(); }),
          at_([](const void* member, std::size_t i) -> std::shared_ptr<Resource> {
              // The index is not checked; it must be below Size().
              return (*static_cast<const List<T>*>(member))[i];
          }),
          assign_([](void* member, std::vector<std::shared_ptr<Resource>> entries) {
              List<T>& target = *static_cast<List<T>*>(member);
              target.clear();
              target.reserve(entries.size());
              // The cast to T is unchecked, so the caller must have tested the entries against
              // Kind() first.
              for (auto& entry : entries)
                  target.push_back(std::static_pointer_cast<T>(std::move(entry)));
          }) {}

    const ResourceKind& Kind() const { return kind_; }
    std::size_t Size() const { return size_(list_); }
    std::shared_ptr<Resource> At(std::size_t i) const { return at_(list_, i); }
    // Every entry matches Kind().
    void Assign(std::vector<std::shared_ptr<Resource>> entries) {
        assign_(list_, std::move(entries));
    }

private:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    ResourceKind kind_;
    // Not owned: the vector must outlive this field. It is cast back to List<T>, so it has to stay
    // paired with the functions made for the same T.
    void* list_;
    std::size_t (*size_)(const void* member);
    std::shared_ptr<Resource> (*at_)(const void* member, std::size_t i);
    void (*assign_)(void* member, std::vector<std::shared_ptr<Resource>> entries);
};

}  // namespace engine
