#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AreaQueryIndex.h"
#include "engine/core/CollisionShape.h"
#include "engine/core/Node2D.h"
#include "engine/core/PlacedShape.h"
#include "engine/core/Signal.h"

namespace engine {

// An overlap area: one or more shapes it owns, a collision layer (what it is) and a mask (what
// it looks for). Area A detects area B when A is monitoring, B is monitorable and A's mask
// shares a bit with B's layer. While inside a tree it is registered with the tree's
// PhysicsWorld, which emits areaEntered/areaExited after every physics step; a pooled area
// leaves the world when it leaves the tree and re-registers (at the end of the order) when it
// comes back. Subclasses that override EnterTree or ExitTree must call these.
class Area2D : public Node2D {
public:
    Area2D() { AddKind(kTransformWatcherKind); }
    explicit Area2D(std::string name) : Node2D(std::move(name)) { AddKind(kTransformWatcherKind); }

    std::uint32_t GetCollisionLayer() const { return layer_; }
    void SetCollisionLayer(std::uint32_t bits);
    std::uint32_t GetCollisionMask() const { return mask_; }
    void SetCollisionMask(std::uint32_t bits) { mask_ = bits; }
    bool IsMonitoring() const { return monitoring_; }
    void SetMonitoring(bool monitoring) { monitoring_ = monitoring; }
    bool IsMonitorable() const { return monitorable_; }
    void SetMonitorable(bool monitorable);

    CollisionShape* AddShape(std::unique_ptr<CollisionShape> shape);
    template <class T, class... Args>
    T* CreateShape(Args&&... args) {
        auto shape = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = shape.get();
        AddShape(std::move(shape));
        return raw;
    }
    std::size_t GetShapeCount() const { return shapes_.size(); }
    CollisionShape* GetShape(std::size_t index) const;
    // Appends the shapes as they stand now, placed by the global transform.
    void PlaceShapes(std::vector<PlacedShape>& out) const;

    // Layer, mask and flags only; the shapes are not looked at.
    bool CanDetect(const Area2D& other) const;
    // Fresh queries against the current positions (not the last physics step), listing the
    // areas this one detects in the order they registered with the world.
    std::vector<Area2D*> GetOverlappingAreas() const;
    // The same into a caller's buffer, for per-frame callers that want no allocation.
    void GetOverlappingAreas(std::vector<Area2D*>& out) const;
    // The same as if the mask were `mask`: a search for some of the layers it looks for.
    void GetOverlappingAreas(std::vector<Area2D*>& out, std::uint32_t mask) const;
    bool OverlapsArea(const Area2D* other) const;

    Signal<Area2D*> areaEntered;
    Signal<Area2D*> areaExited;

protected:
    void EnterTree() override;
    void ExitTree() override;
    void GlobalTransformDropped() override { Moved(); }

private:
    friend class PhysicsWorld;
    friend class AreaQueryIndex;
    friend class CollisionShape;

    // Tells the world's query index that the shapes stand elsewhere now.
    void Moved();
    bool IsGlobalTransformKept() const { return IsTransformCached(); }
    bool HasListeners() const { return areaEntered.HasConnections() || areaExited.HasConnections(); }

    std::vector<std::unique_ptr<CollisionShape>> shapes_;
    std::uint32_t layer_ = 1;
    std::uint32_t mask_ = 1;
    bool monitoring_ = true;
    bool monitorable_ = true;
    // Registration number in the world; 0 while not registered.
    std::uint64_t physicsSeq_ = 0;
    AreaQueryIndex::Entry queryEntry_;
};

}  // namespace engine
