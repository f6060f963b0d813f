/*
 * Works out what an item inherits by walking up its parents: visibility, modulate, z index,
 * transform and layer. ParentItem supplies the next drawing ancestor for most of these walks and
 * ends them at a canvas layer.
 */
#include "engine/core/CanvasItem.h"

#include "engine/core/CanvasLayer.h"

namespace engine {

namespace {

const CanvasItem* ParentItem(const Node* node) {
    for (const Node* p = node->GetParent(); p; p = p->GetParent()) {
        // A layer cuts the chain, so items below it take no modulate, z index or transform from
        // items above it.
        if (p->IsCanvasLayer()) return nullptr;
        if (p->IsCanvasItem()) return static_cast<const CanvasItem*>(p);
    }
    return nullptr;
}

}  // namespace

bool CanvasItem::IsVisibleInTree() const {
    for (const Node* n = this; n; n = n->GetParent()) {
        if (n->IsCanvasItem() && !static_cast<const CanvasItem*>(n)->visible_) return false;
        if (n->IsCanvasLayer() && !static_cast<const CanvasLayer*>(n)->IsVisible()) return false;
    }
    return true;
}

Color CanvasItem::GetDrawModulate() const {
    Color color = modulate_ * selfModulate_;
    // Only modulate_ is taken from ancestors; their selfModulate_ stays their own.
    for (const CanvasItem* p = ParentItem(this); p; p = ParentItem(p)) color = p->modulate_ * color;
    return color;
}

int CanvasItem::GetEffectiveZ() const {
    int z = zIndex_;
    for (const CanvasItem* item = this; item->zAsRelative_;) {
        item = ParentItem(item);
        if (!item) break;
        // An item of z 2 under a non-relative parent of z 5 gets 7; the loop then stops, whatever
        // z the grandparent has.
        z += item->zIndex_;
    }
    return z;
}

Transform2D CanvasItem::GetGlobalTransform() const {
    if (IsTransformCached()) return globalTransform_;
    const CanvasItem* parent = ParentItem(this);
    const Transform2D local = GetTransform();
    // The parent's call comes first because it may refresh the parent's cached flag, which decides
    // whether this result can be kept.
    globalTransform_ = parent ? parent->GetGlobalTransform() * local : local;
    // Only a Node2D reports every change of its own transform.
    SetTransformCached(IsNode2D() && (!parent || parent->IsTransformCached()));
    return globalTransform_;
}

const CanvasLayer* CanvasItem::GetCanvasLayer() const {
    for (const Node* p = GetParent(); p; p = p->GetParent()) {
        if (p->IsCanvasLayer()) return static_cast<const CanvasLayer*>(p);
    }
    return nullptr;
}

int CanvasItem::GetCanvasLayerIndex() const {
    const CanvasLayer* layer = GetCanvasLayer();
    return layer ? layer->GetLayer() : 0;
}

}  // namespace engine
