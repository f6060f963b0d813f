#pragma once

#include <memory>

namespace engine {

class Node;

// The liveness cell a node shares with every NodeRef to it; cleared when the node is destroyed.
struct NodeLife {
    Node* node = nullptr;
};

// A non-owning link to a node that yields null once the node has been freed.
// Targets, cell slots, partners and signal receivers are held this way.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(T* node);  // defined in Node.h, where Node is complete

    T* Get() const { return life_ && life_->node ? static_cast<T*>(life_->node) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    void Reset() { life_.reset(); }
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    std::shared_ptr<NodeLife> life_;
};

}  // namespace engine
