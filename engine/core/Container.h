#pragma once

#include "engine/core/Control.h"

namespace engine {

// A control that places its visible child controls itself. The layout is worked out when
// something asks for a child's rectangle after a change (a child came, went, showed, hid or
// changed its minimum size, or the container was resized), so a burst of changes costs one pass.
class Container : public Control {
public:
    Container();
    explicit Container(std::string name);

    // Lays the children out again on the next query; for changes the container cannot see.
    void QueueSort();

protected:
    // Places every laid-out child with FitChildInRect.
    virtual void SortChildren() = 0;
    // What the laid-out children need together; kept until the next change.
    virtual Vector2 ComputeContentMinimumSize() const = 0;
    Vector2 GetContentMinimumSize() const final;
    void FitChildInRect(Control& child, const Rect2& rect) const;
    // Lays out now if something changed since the last pass.
    void EnsureSorted();
    // Calls fn(Control&) for each visible child control, in order.
    template <class F>
    void ForEachLaidOutChild(F&& fn) const {
        ForEachChild([&fn](Node* child) {
            if (auto control = dynamic_cast<Control*>(child); control && control->IsVisible()) {
                fn(*control);
            }
        });
    }

private:
    friend class Control;

    Vector2 sortedSize_;
    mutable Vector2 contentMinimum_;
    bool sortDirty_ = true;
    mutable bool minimumDirty_ = true;
};

}  // namespace engine
