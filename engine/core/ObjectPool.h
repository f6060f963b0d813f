#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/core/StringHash.h"

namespace engine {

// Recycles instances of scenes (projectiles, suns, particles) instead of building and freeing
// them each time. It is a node so that it can reach the tree's scene registry and hear scene
// changes; other nodes may live under it as plain children.
//
// How pooled nodes come and go:
//  - Pop(scene, parent) hands out a parked instance, or builds a new one, and adds it under
//    `parent` (this pool when null): it enters the tree (Ready only the first time) and is
//    shown again. The caller then initialises and places it.
//  - A pooled node returns with Push(node), never with QueueFree: Push takes it out of the
//    tree, hides it and parks it, owned by the pool. A node that was queued for freeing
//    before it was pushed is not parked; it is freed as asked.
//  - On every scene change the pool takes back every instance still out (TakeBackAll), so
//    they survive the old scene's teardown.
class ObjectPool : public Node {
public:
    explicit ObjectPool(std::string name = "ObjectPool");

    // Null when the scene path has no builder (reported once per path) or the pool is not in
    // a tree.
    Node* Pop(std::string_view scenePath, Node* parent = nullptr);
    template <class T>
    T* Pop(std::string_view scenePath, Node* parent = nullptr) {
        return dynamic_cast<T*>(Pop(scenePath, parent));
    }
    // False when the node cannot be parked: it did not come from this pool (it is then queued
    // for freeing), it is already queued for freeing, or it was detached from its parent.
    bool Push(Node* node);
    void TakeBackAll();

    // For leak checks: instances parked now, instances out now (handed out, not pushed back;
    // one freed without coming back counts until the next TakeBackAll), and the most ever out
    // at once.
    std::size_t ParkedCount() const { return parkedCount_; }
    std::size_t OutCount() const { return outCount_; }
    std::size_t PeakOutCount() const { return peakOutCount_; }
    // Instances that still exist, parked or out; fewer than parked + out when some were freed
    // instead of coming back. Walks every instance: for checks, not for every frame.
    std::size_t AliveCount() const;

private:
    struct Bucket {
        std::vector<std::unique_ptr<Node>> parked;
        bool reportedUnknown = false;
    };
    struct Entry {
        NodeRef<Node> node;
        Bucket* bucket = nullptr;
        bool parked = false;
    };

    Bucket& FindBucket(std::string_view scenePath);
    std::unique_ptr<Node> TakeParked(Bucket& bucket);
    std::unique_ptr<Node> Instantiate(Bucket& bucket, std::string_view scenePath);
    void Track(Node* node, Bucket& bucket);
    void OnTreeEntered();

    std::unordered_map<std::string, Bucket, StringHash, std::equal_to<>> buckets_;
    // Every instance this pool made, by address; an entry whose node died is dropped when met.
    std::unordered_map<const Node*, Entry> entries_;
    std::vector<NodeRef<Node>> takeBack_;
    Connection sceneChanging_;
    std::size_t parkedCount_ = 0;
    std::size_t outCount_ = 0;
    std::size_t peakOutCount_ = 0;
};

}  // namespace engine
