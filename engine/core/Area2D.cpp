/*
 * Connects an area's shapes and filter settings to the physics world of its tree. Entering and
 * leaving the tree registers and removes the area, and overlap questions are passed on to that
 * world. Changes to shapes, layer or monitorable are reported to it, while the mask and monitoring
 * are simply stored.
 */
#include "engine/core/Area2D.h"

#include "engine/core/SceneTree.h"

namespace engine {

CollisionShape* Area2D::AddShape(std::unique_ptr<CollisionShape> shape) {
    CollisionShape* raw = shape.get();
    // A null shape is not stored, and null is returned.
    if (raw) {
        raw->owner_ = this;
        shapes_.push_back(std::move(shape));
        Moved();
    }
    return raw;
}

CollisionShape* Area2D::GetShape(std::size_t index) const {
    return index < shapes_.size() ? shapes_[index].get() : nullptr;
}

void Area2D::PlaceShapes(std::vector<PlacedShape>& out) const {
    const Transform2D transform = GetGlobalTransform();
    for (const auto& shape : shapes_)
        out.push_back(shape->Place(transform));
}

void Area2D::SetCollisionLayer(std::uint32_t bits) {
    layer_ = bits;
    // physicsSeq_ is tested as well because an area can have a tree before EnterTree has
    // registered it.
    if (SceneTree* tree = GetTree(); tree && physicsSeq_ != 0)
        tree->GetPhysics().UpdateLayer(*this);
}

void Area2D::SetMonitorable(bool monitorable) {
    monitorable_ = monitorable;
    if (SceneTree* tree = GetTree(); tree && physicsSeq_ != 0)
        tree->GetPhysics().UpdateLayer(*this);
}

bool Area2D::CanDetect(const Area2D& other) const {
    // Detection is one-way: mask 6 and layer 4 share a bit, but whether the other area detects
    // this one depends on its own mask.
    return &other != this && monitoring_ && other.monitorable_ && (mask_ & other.layer_) != 0;
}

std::vector<Area2D*> Area2D::GetOverlappingAreas() const {
    std::vector<Area2D*> areas;
    GetOverlappingAreas(areas);
    return areas;
}

void Area2D::GetOverlappingAreas(std::vector<Area2D*>& out) const {
    GetOverlappingAreas(out, mask_);
}

void Area2D::GetOverlappingAreas(std::vector<Area2D*>& out, std::uint32_t mask) const {
    if (SceneTree* tree = GetTree()) {
        tree->GetPhysics().QueryOverlapping(*this, mask, out);
    } else {
        // Clearing keeps a reused buffer from showing an earlier query's areas.
        out.clear();
    }
}

bool Area2D::OverlapsArea(const Area2D* other) const {
    SceneTree* tree = GetTree();
    return tree && other && tree->GetPhysics().TestOverlap(*this, *other);
}

void Area2D::Moved() {
    if (SceneTree* tree = GetTree(); tree && physicsSeq_ != 0)
        tree->GetPhysics().AreaMoved(*this);
}

void Area2D::EnterTree() {
    GetTree()->GetPhysics().Add(this);
}

void Area2D::ExitTree() {
    GetTree()->GetPhysics().Remove(this);
}

}  // namespace engine
