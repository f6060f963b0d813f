#include "engine/core/CanvasItem.h"

#include "engine/core/CanvasLayer.h"

namespace engine {

namespace {

const CanvasItem* ParentItem(const Node* node) {
    for (const Node* p = node->GetParent(); p; p = p->GetParent()) {
        if (dynamic_cast<const CanvasLayer*>(p)) return nullptr;
        if (auto item = dynamic_cast<const CanvasItem*>(p)) return item;
    }
    return nullptr;
}

}  // namespace

bool CanvasItem::IsVisibleInTree() const {
    for (const Node* n = this; n; n = n->GetParent()) {
        if (auto item = dynamic_cast<const CanvasItem*>(n); item && !item->visible_) return false;
        if (auto layer = dynamic_cast<const CanvasLayer*>(n); layer && !layer->IsVisible()) {
            return false;
        }
    }
    return true;
}

Color CanvasItem::GetDrawModulate() const {
    Color color = modulate_ * selfModulate_;
    for (const CanvasItem* p = ParentItem(this); p; p = ParentItem(p)) color = p->modulate_ * color;
    return color;
}

int CanvasItem::GetEffectiveZ() const {
    int z = zIndex_;
    for (const CanvasItem* item = this; item->zAsRelative_;) {
        item = ParentItem(item);
        if (!item) break;
        z += item->zIndex_;
    }
    return z;
}

Transform2D CanvasItem::GetGlobalTransform() const {
    Transform2D global = GetTransform();
    for (const CanvasItem* p = ParentItem(this); p; p = ParentItem(p)) {
        global = p->GetTransform() * global;
    }
    return global;
}

const CanvasLayer* CanvasItem::GetCanvasLayer() const {
    for (const Node* p = GetParent(); p; p = p->GetParent()) {
        if (auto layer = dynamic_cast<const CanvasLayer*>(p)) return layer;
    }
    return nullptr;
}

int CanvasItem::GetCanvasLayerIndex() const {
    const CanvasLayer* layer = GetCanvasLayer();
    return layer ? layer->GetLayer() : 0;
}

}  // namespace engine
