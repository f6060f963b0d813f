/*
 * Keeps the tree of nodes and walks it for entering, readying, leaving and processing. AddChild
 * and RemoveChild link a child, adjust the work counts of its ancestors and run the hooks, while
 * the tree's list of changing nodes makes a removal from inside those hooks wait. A removal leaves
 * an empty slot, so loops over children_ test for null, and the walks that run hooks hold
 * iterating_ up to keep slots in place until EndIteration.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"

namespace engine {

Node::Node() : life_(std::make_shared<NodeLife>()) { life_->node = this; }

Node::Node(std::string name) : Node() { name_ = std::move(name); }

Node::~Node() {
    // Cleared first, so that code run by dying coroutine frames and children already sees null
    // through a NodeRef to this node.
    life_->node = nullptr;
    DestroyCoroutines();
    children_.clear();
}

void Node::DestroyCoroutines() {
    // Moved to a local list, so the loop does not depend on coroutines_ while frame destructors
    // run.
    auto frames = std::move(coroutines_);
    for (auto frame : frames) frame.destroy();
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    if (!raw || raw->parent_) return raw;
    raw->parent_ = this;
    raw->DropCachedTransforms();
    CountIntoAncestors(*raw, 1);
    raw->slotInParent_ = children_.size();
    children_.push_back(std::move(child));
    ChildAdded(*raw);
    if (SceneTree* tree = tree_) {
        // While the child is listed here, RemoveChild on it from a hook is only noted down;
        // RunDeferredRemovals gets to it after the pop.
        tree->changing_.push_back(raw);
        raw->PropagateEnterTree(tree);
        raw->PropagateReady();
        tree->changing_.pop_back();
        tree->RunDeferredRemovals();
    }
    return raw;
}

std::unique_ptr<Node> Node::RemoveChild(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    SceneTree* tree = child->tree_;
    if (tree) {
        if (tree->IsChanging(*child)) {
            tree->deferredRemovals_.emplace_back(this, child);
            return nullptr;
        }
        tree->changing_.push_back(child);
        child->PropagateExitTree();
        tree->changing_.pop_back();
    }
    // Exit handlers may have removed siblings meanwhile, so the slot is read only now.
    std::unique_ptr<Node> owned = std::move(children_[child->slotInParent_]);
    ++holes_;
    // Closing up shifts slots, so it waits while a walk is indexing them.
    if (iterating_ == 0) CompactIfSparse();
    owned->parent_ = nullptr;
    owned->DropCachedTransforms();
    CountIntoAncestors(*owned, -1);
    if (tree) tree->RunDeferredRemovals();
    return owned;
}

// Removing leaves a hole, closed up once holes are half the slots, so that taking one child
// of thousands (a shot going back to its pool) costs no search and no shift.
void Node::CompactIfSparse() const {
    // Strictly more than half: 2 holes in 4 slots stay, 3 in 5 are closed up.
    if (holes_ * 2 > children_.size()) Compact();
}

void Node::Compact() const {
    std::erase_if(children_, [](const std::unique_ptr<Node>& c) { return !c; });
    holes_ = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slotInParent_ = i;
}

// The child's counts include the child itself. The unsigned arithmetic wraps on purpose: for sign
// -1 and a count of 3 the product is 2^32 - 3, and adding that subtracts 3.
void Node::CountIntoAncestors(const Node& child, int sign) {
    const auto process = static_cast<std::uint32_t>(sign) * child.processBelow_;
    const auto physics = static_cast<std::uint32_t>(sign) * child.physicsBelow_;
    for (Node* n = this; n; n = n->parent_) {
        n->processBelow_ += process;
        n->physicsBelow_ += physics;
    }
}

void Node::Process(double /*delta*/) {
    MarkPassEmpty(false);
}

void Node::PhysicsProcess(double /*delta*/) {
    MarkPassEmpty(true);
}

// Reached only through Node's own Process or PhysicsProcess, which shows that this node has no
// work in that pass. The flag makes sure it is taken off the counts up to the root just once.
void Node::MarkPassEmpty(bool physics) {
    bool& empty = physics ? physicsEmpty_ : processEmpty_;
    if (empty) return;
    empty = true;
    for (Node* n = this; n; n = n->parent_) --(physics ? n->physicsBelow_ : n->processBelow_);
}

void Node::MoveChild(Node* child, std::size_t index) {
    if (!child || child->parent_ != this || iterating_ > 0) return;
    // With the holes gone, a slot number equals the index among siblings.
    Compact();
    const auto from = static_cast<std::ptrdiff_t>(child->slotInParent_);
    std::unique_ptr<Node> owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    // Clamped after the erase: with 3 children, index 5 becomes 2, the last place.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    // No holes are left here; this call renumbers the slots that the move shifted.
    Compact();
}

Node* Node::GetChild(std::size_t index) const {
    if (holes_ == 0) return index < children_.size() ? children_[index].get() : nullptr;
    for (const auto& c : children_) {
        // Only live children count the index down: in A, hole, B, index 1 drops to 0 at A and
        // matches at B.
        if (c && index-- == 0) return c.get();
    }
    return nullptr;
}

int Node::GetIndex() const {
    if (!parent_) return -1;
    int index = 0;
    for (const auto& c : parent_->children_) {
        if (c.get() == this) return index;
        if (c) ++index;
    }
    return -1;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c && c->name_ == name) return c.get();
    }
    return nullptr;
}

// Empty parts and "." stay on the current node, so an empty path returns this node and a leading
// slash changes nothing. A missing name or a ".." above the root gives null.
Node* Node::GetNode(std::string_view path) {
    Node* node = this;
    while (node && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            node = node->parent_;
        } else if (!part.empty() && part != ".") {
            node = node->FindChild(part);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

bool Node::IsAncestorOf(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

// Without a marked scene root above, the topmost node serves as one.
Node* Node::GetSceneRoot() {
    Node* node = this;
    while (!node->sceneRoot_ && node->parent_) node = node->parent_;
    return node;
}

Node* Node::FindUnique(std::string_view name) {
    Node* root = GetSceneRoot();
    // The root of a nested scene is not matched here: its unique name belongs to the scene around
    // it, where FindUniqueBelow tests it before skipping what lies below.
    if (root->uniqueName_ && root->name_ == name && root->parent_ == nullptr) return root;
    return root->FindUniqueBelow(name);
}

Node* Node::FindUniqueBelow(std::string_view name) {
    for (const auto& c : children_) {
        if (!c) continue;
        if (c->uniqueName_ && c->name_ == name) return c.get();
        // A nested scene keeps its unique names to itself.
        if (c->sceneRoot_) continue;
        if (Node* found = c->FindUniqueBelow(name)) return found;
    }
    return nullptr;
}

void Node::QueueFree() {
    if (queuedForDeletion_) return;
    queuedForDeletion_ = true;
    // Outside a tree only the flag is set; ObjectPool checks it on parked nodes.
    if (tree_) tree_->QueueFree(this);
}

bool Node::CanProcess() const {
    if (!tree_ || !tree_->IsPaused()) return true;
    for (const Node* n = this; n; n = n->parent_) {
        if (n->processMode_ == ProcessMode::Always) return true;
        if (n->processMode_ == ProcessMode::Pausable) return false;
    }
    // Inherit all the way up means pausable, as the root is.
    return false;
}

void Node::StartCoroutine(Task task) {
    // Finished frames are freed here, on the next start, not when they end.
    std::erase_if(coroutines_, [](std::coroutine_handle<> h) {
        if (!h.done()) return false;
        h.destroy();
        return true;
    });
    Task::Handle handle = task.Release();
    if (!handle) return;
    // Stored before it first runs, so the node already owns the frame if the body starts another
    // coroutine.
    coroutines_.push_back(handle);
    handle.resume();
}

std::size_t Node::RunningCoroutineCount() const {
    return static_cast<std::size_t>(std::count_if(
        coroutines_.begin(), coroutines_.end(), [](std::coroutine_handle<> h) { return !h.done(); }));
}

std::shared_ptr<Tween> Node::CreateTween() {
    return tree_ ? tree_->CreateTween(this) : std::make_shared<Tween>(this);
}

void Node::PropagateEnterTree(SceneTree* tree) {
    tree_ = tree;
    EnterTree();
    treeEntered.Emit();
    ++iterating_;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child added by a hook has already entered through AddChild; the tree test keeps it
        // from entering twice.
        if (Node* c = children_[i].get(); c && c->tree_ != tree) c->PropagateEnterTree(tree);
    }
    EndIteration();
}

void Node::PropagateReady() {
    ++iterating_;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (Node* c = children_[i].get()) c->PropagateReady();
    }
    EndIteration();
    // A node that re-enters keeps ready_, so Ready does not run again.
    if (!ready_ && tree_) {
        ready_ = true;
        Ready();
    }
}

void Node::PropagateExitTree() {
    ++iterating_;
    for (std::size_t i = children_.size(); i-- > 0;) {
        if (Node* c = children_[i].get()) c->PropagateExitTree();
    }
    EndIteration();
    treeExiting.Emit();
    ExitTree();
    // Cleared last, so the exit signal and hook can still reach the tree.
    tree_ = nullptr;
}

void Node::PropagateProcess(double delta, bool physics, bool parentCanProcess) {
    // A node that left the tree during this pass (a pooled node pushing itself back) takes
    // its children with it; they must not run outside the tree.
    if (!tree_) return;
    bool canProcess = processMode_ == ProcessMode::Always ||
                      (processMode_ == ProcessMode::Pausable ? !tree_->IsPaused() : parentCanProcess);
    if (processing_ && canProcess) {
        if (physics) {
            PhysicsProcess(delta);
        } else {
            Process(delta);
        }
    }
    // Read after the call above, which may just have marked the pass empty. If the subtree count
    // equals this node's own share, nothing below has work and the children are skipped.
    const std::uint32_t own = (physics ? physicsEmpty_ : processEmpty_) ? 0u : 1u;
    if ((physics ? physicsBelow_ : processBelow_) == own) return;
    ++iterating_;
    for (std::size_t i = 0, n = children_.size(); i < n; ++i) {
        // Nodes lie apart on the heap: fetching the next sibling while this one runs hides
        // most of the wait for its memory.
        if (i + 1 < n) __builtin_prefetch(children_[i + 1].get());
        Node* c = children_[i].get();
        if (c && (physics ? c->physicsBelow_ : c->processBelow_) != 0)
            c->PropagateProcess(delta, physics, canProcess);
    }
    EndIteration();
}

void Node::DropCachedTransformsBelow() {
    transformCached_ = false;
    if (kinds_ & kTransformWatcherKind) GlobalTransformDropped();
    for (const auto& c : children_) {
        // Items under a canvas layer are placed from the layer, not from above it.
        if (c && !c->IsCanvasLayer()) c->DropCachedTransforms();
    }
}

void Node::EndIteration() const {
    // Walks can nest; only the outermost one may close up the holes.
    if (--iterating_ > 0) return;
    CompactIfSparse();
}

}  // namespace engine
