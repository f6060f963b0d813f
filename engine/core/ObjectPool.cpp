#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/core/CanvasItem.h"
#include "engine/core/SceneTree.h"

namespace engine {

ObjectPool::ObjectPool(std::string name) : Node(std::move(name)) {
    // Signals rather than the EnterTree/ExitTree hooks, so a subclass overriding them cannot
    // cut the pool off from scene changes.
    treeEntered.Connect(this, &ObjectPool::OnTreeEntered);
    treeExiting.Connect(this, [this] { sceneChanging_.Disconnect(); });
}

void ObjectPool::OnTreeEntered() {
    sceneChanging_.Disconnect();
    sceneChanging_ = GetTree()->sceneChanging.Connect(this, &ObjectPool::TakeBackAll);
}

Node* ObjectPool::Pop(std::string_view scenePath, Node* parent) {
    Bucket& bucket = FindBucket(scenePath);
    std::unique_ptr<Node> instance = TakeParked(bucket);
    if (!instance)
        instance = Instantiate(bucket, scenePath);
    if (!instance)
        return nullptr;
    if (auto* item = dynamic_cast<CanvasItem*>(instance.get()))
        item->Show();
    ++outCount_;
    peakOutCount_ = std::max(peakOutCount_, outCount_);
    return (parent ? parent : this)->AddChild(std::move(instance));
}

ObjectPool::Bucket& ObjectPool::FindBucket(std::string_view scenePath) {
    auto it = buckets_.find(scenePath);
    if (it == buckets_.end())
        it = buckets_.emplace(std::string(scenePath), Bucket{}).first;
    return it->second;
}

std::unique_ptr<Node> ObjectPool::TakeParked(Bucket& bucket) {
    while (!bucket.parked.empty()) {
        std::unique_ptr<Node> instance = std::move(bucket.parked.back());
        bucket.parked.pop_back();
        --parkedCount_;
        // Someone queued it for freeing while it was parked: let it go and try the next one.
        if (instance->IsQueuedForDeletion()) {
            entries_.erase(instance.get());
            continue;
        }
        entries_.at(instance.get()).parked = false;
        return instance;
    }
    return nullptr;
}

std::unique_ptr<Node> ObjectPool::Instantiate(Bucket& bucket, std::string_view scenePath) {
    SceneTree* tree = GetTree();
    std::unique_ptr<Node> instance = tree ? tree->GetScenes().Instantiate(scenePath) : nullptr;
    if (!instance) {
        if (tree && !bucket.reportedUnknown) {
            std::cerr << "ObjectPool: no scene registered as '" << scenePath << "'\n";
            bucket.reportedUnknown = true;
        }
        return nullptr;
    }
    Track(instance.get(), bucket);
    return instance;
}

void ObjectPool::Track(Node* node, Bucket& bucket) {
    // A new node can sit at the address of one that was freed while out; that one is gone.
    auto [it, inserted] = entries_.try_emplace(node);
    if (!inserted)
        --outCount_;
    it->second = Entry{NodeRef<Node>(node), &bucket, false};
}

bool ObjectPool::Push(Node* node) {
    if (!node)
        return false;
    auto it = entries_.find(node);
    if (it == entries_.end() || it->second.node.Get() != node) {
        node->QueueFree();
        return false;
    }
    Entry& entry = it->second;
    if (entry.parked)
        return true;
    Node* parent = node->GetParent();
    // One that is being freed, or pushed from inside its own entering or leaving, goes the way
    // of that instead.
    std::unique_ptr<Node> owned =
        node->IsQueuedForDeletion() || !parent ? nullptr : parent->RemoveChild(node);
    if (!owned) {
        entries_.erase(it);
        --outCount_;
        return false;
    }
    if (auto* item = dynamic_cast<CanvasItem*>(node))
        item->Hide();
    entry.parked = true;
    entry.bucket->parked.push_back(std::move(owned));
    --outCount_;
    ++parkedCount_;
    return true;
}

std::size_t ObjectPool::AliveCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return entry.second.node; }));
}

void ObjectPool::TakeBackAll() {
    takeBack_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.node) {
            // Freed while out (parked ones are owned here and cannot die).
            --outCount_;
            it = entries_.erase(it);
            continue;
        }
        if (!it->second.parked)
            takeBack_.push_back(it->second.node);
        ++it;
    }
    // Pushing runs exit hooks that may pop or push, so the map is not walked meanwhile.
    for (const NodeRef<Node>& ref : takeBack_) {
        if (Node* node = ref.Get())
            Push(node);
    }
    takeBack_.clear();
}

}  // namespace engine
