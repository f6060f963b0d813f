#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"

namespace engine {

class SceneTree;
class Task;
class Tween;

// Whether a node runs while the tree is paused. Inherit takes the parent's answer; the root
// is pausable.
enum class ProcessMode { Inherit, Pausable, Always };

// A node of the scene tree. It owns its children and runs hooks in a fixed order:
//  - enter tree: parent first, each time the node joins a tree (pooled nodes re-enter);
//  - ready: once in the node's life, children before their parent, after the whole added
//    subtree has entered;
//  - exit tree: children first, each time the node leaves a tree;
//  - Process / PhysicsProcess: parent first, then children in order, so an earlier sibling
//    always updates before a later one.
// Children added during a pass are first processed by the next pass; a removed child leaves an
// empty slot, closed up while no pass runs, so iteration never shifts.
class Node {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A unique name can be found from anywhere inside the same scene with FindUnique.
    void SetUniqueName(bool unique) { uniqueName_ = unique; }
    bool IsUniqueName() const { return uniqueName_; }
    // Marks the root of an instanced scene; unique names are looked up per scene.
    void SetSceneRoot(bool sceneRoot) { sceneRoot_ = sceneRoot; }
    bool IsSceneRoot() const { return sceneRoot_; }
    Node* GetSceneRoot();
    Node* FindUnique(std::string_view name);
    template <class T>
    T* FindUnique(std::string_view name) {
        return dynamic_cast<T*>(FindUnique(name));
    }

    // Tree structure.
    Node* GetParent() const { return parent_; }
    Node* AddChild(std::unique_ptr<Node> child);
    template <class T>
    T* AddChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        AddChild(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    template <class T, class... Args>
    T* CreateChild(Args&&... args) {
        return AddChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Detaches a child (it leaves the tree) and hands it to the caller. Asked from inside the
    // enter, ready or exit hooks of the child or of a node below it, it cannot hand it over:
    // it returns null, the child leaves once the running change is over and is freed with the
    // frame's other frees.
    std::unique_ptr<Node> RemoveChild(Node* child);
    // Moves a child to `index` among its siblings (clamped).
    void MoveChild(Node* child, std::size_t index);
    std::size_t GetChildCount() const { return children_.size() - holes_; }
    Node* GetChild(std::size_t index) const;
    int GetIndex() const;
    Node* FindChild(std::string_view name) const;
    // A relative path of names separated by '/', ".." for the parent.
    Node* GetNode(std::string_view path);
    template <class T>
    T* GetNode(std::string_view path) {
        return dynamic_cast<T*>(GetNode(path));
    }
    bool IsAncestorOf(const Node* node) const;
    // Calls fn for each child in order; fn may add or remove children (added ones are not
    // visited).
    template <class F>
    void ForEachChild(F&& fn) const {
        ++iterating_;
        for (std::size_t i = 0, n = children_.size(); i < n; ++i) {
            if (Node* c = children_[i].get()) fn(c);
        }
        EndIteration();
    }

    // Type tests.
    template <class T>
    bool Is() const {
        if constexpr (std::is_base_of_v<T, Node>)
            return true;
        else
            return dynamic_cast<const T*>(this) != nullptr;
    }
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    // Answered from a flag, for walks up the tree that run for every area every step.
    bool IsCanvasItem() const { return (kinds_ & kCanvasItemKind) != 0; }
    bool IsCanvasLayer() const { return (kinds_ & kCanvasLayerKind) != 0; }
    bool IsNode2D() const { return (kinds_ & kNode2DKind) != 0; }

    SceneTree* GetTree() const { return tree_; }
    bool IsInsideTree() const { return tree_ != nullptr; }
    bool IsReady() const { return ready_; }

    // Frees the node and its subtree at the end of the frame.
    void QueueFree();
    bool IsQueuedForDeletion() const { return queuedForDeletion_; }

    void SetProcessMode(ProcessMode mode) { processMode_ = mode; }
    ProcessMode GetProcessMode() const { return processMode_; }
    // False while the tree is paused, unless this node or an ancestor is Always.
    bool CanProcess() const;
    // Switches this node's own Process/PhysicsProcess off; children are unaffected.
    void SetProcessing(bool enabled) { processing_ = enabled; }
    bool IsProcessing() const { return processing_; }

    // Runs a coroutine that belongs to this node: it is destroyed with the node, so it never
    // resumes into freed memory.
    void StartCoroutine(Task task);
    std::size_t RunningCoroutineCount() const;

    // A tween bound to this node: it pauses with the node and ends when the node is freed.
    std::shared_ptr<Tween> CreateTween();

    const std::shared_ptr<NodeLife>& Life() const { return life_; }

protected:
    enum Kind : std::uint8_t {
        kCanvasItemKind = 1u << 0,
        kCanvasLayerKind = 1u << 1,
        kNode2DKind = 1u << 2,
        // Wants GlobalTransformDropped.
        kTransformWatcherKind = 1u << 3
    };
    // Set by the constructors of the classes the flags name.
    void AddKind(Kind kind) { kinds_ = static_cast<std::uint8_t>(kinds_ | kind); }
    // Canvas items below keep their global transforms until a transform above them changes
    // or they move to another parent; this forgets them for this node and all it carries.
    void DropCachedTransforms() {
        if (!IsCanvasItem() || transformCached_) DropCachedTransformsBelow();
    }
    bool IsTransformCached() const { return transformCached_; }
    void SetTransformCached(bool cached) const { transformCached_ = cached; }

    // Told, on nodes of kTransformWatcherKind, when their cached global transform is dropped:
    // it is about to change.
    virtual void GlobalTransformDropped() {}
    virtual void EnterTree() {}
    // A child was just added, before it enters the tree.
    virtual void ChildAdded(Node& /*child*/) {}
    virtual void Ready() {}
    virtual void ExitTree() {}
    // Node's own do nothing, and tell the passes so: a subtree whose nodes all have Node's own
    // is skipped from then on. An override must not call them.
    virtual void Process(double delta);
    virtual void PhysicsProcess(double delta);

private:
    friend class SceneTree;

    void PropagateEnterTree(SceneTree* tree);
    void PropagateReady();
    void PropagateExitTree();
    void PropagateProcess(double delta, bool physics, bool parentCanProcess);
    void EndIteration() const;
    void CompactIfSparse() const;
    void Compact() const;
    void DropCachedTransformsBelow();
    void MarkPassEmpty(bool physics);
    void CountIntoAncestors(const Node& child, int sign);
    void DestroyCoroutines();
    Node* FindUniqueBelow(std::string_view name);

    // What a process pass reads comes first, so that a visit touches one cache line.
    SceneTree* tree_ = nullptr;
    // Nodes in this subtree, this one included, whose Process (PhysicsProcess) has not been
    // seen to be Node's own.
    std::uint32_t processBelow_ = 1;
    std::uint32_t physicsBelow_ = 1;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable std::size_t holes_ = 0;
    mutable int iterating_ = 0;
    ProcessMode processMode_ = ProcessMode::Inherit;
    bool processing_ = true;
    bool ready_ = false;
    bool queuedForDeletion_ = false;
    bool uniqueName_ = false;
    bool sceneRoot_ = false;
    std::uint8_t kinds_ = 0;
    // Invariant: a canvas item whose global transform is not cached has none cached below it.
    mutable bool transformCached_ = false;
    bool processEmpty_ = false;
    bool physicsEmpty_ = false;
    Node* parent_ = nullptr;
    // Where this node sits in its parent's children_.
    mutable std::size_t slotInParent_ = 0;
    std::string name_;
    std::vector<std::coroutine_handle<>> coroutines_;
    std::shared_ptr<NodeLife> life_;

public:
    // Declared after the fields a process pass reads, which then share the vtable's line.
    Signal<> treeEntered;
    Signal<> treeExiting;
};

template <class T>
NodeRef<T>::NodeRef(T* node) {
    if (node) life_ = static_cast<const Node*>(node)->Life();
}

}  // namespace engine
