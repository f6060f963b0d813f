#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CallbackTweener.h"
#include "engine/core/IntervalTweener.h"
#include "engine/core/MethodTweener.h"
#include "engine/core/Node.h"
#include "engine/core/PropertyTweener.h"
#include "engine/core/Signal.h"
#include "engine/core/SignalAwaiter.h"
#include "engine/core/Tweener.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasItem;
class Node2D;

// Animates values over time for the node that made it (Node::CreateTween). Tweeners run one
// after another; SetParallel(true) runs the following ones together, Parallel() joins only the
// next one to the previous, Chain() starts a new step again. Time left over when a step ends
// goes on to the next, so a sequence lasts exactly the sum of its steps. The tween does not
// step while its node cannot process, and ends silently (no finished) when its node is freed.
class Tween {
public:
    explicit Tween(Node* owner) : owner_(owner) {}
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Node* GetOwner() const { return owner_.Get(); }
    // Ends the tween where it stands, without finished.
    void Kill() { ended_ = true; }
    // False once the tween has finished, been killed or lost its node.
    bool IsValid() const { return !ended_ && owner_.IsValid(); }

    // Any value of a node through a getter and a setter.
    template <class T>
    PropertyTweener<T>& TweenProperty(Node* target, std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(T)>> setter, T to,
                                      double duration) {
        return Add(std::make_unique<PropertyTweener<T>>(target, std::move(getter),
                                                        std::move(setter), to, duration));
    }
    PropertyTweener<Vector2>& TweenPosition(Node2D* node, Vector2 to, double duration);
    PropertyTweener<float>& TweenX(Node2D* node, float to, double duration);
    PropertyTweener<float>& TweenY(Node2D* node, float to, double duration);
    PropertyTweener<Vector2>& TweenScale(Node2D* node, Vector2 to, double duration);
    PropertyTweener<float>& TweenRotation(Node2D* node, float to, double duration);
    // The alpha of the item's modulate.
    PropertyTweener<float>& TweenAlpha(CanvasItem* item, float to, double duration);
    // The z index follows the tweened float, rounded.
    PropertyTweener<float>& TweenZIndex(CanvasItem* item, float to, double duration);
    // Calls `setter` with values from `from` to `to`.
    template <class T>
    MethodTweener<T>& TweenMethod(std::type_identity_t<std::function<void(T)>> setter, T from, T to,
                                  double duration) {
        return Add(std::make_unique<MethodTweener<T>>(std::move(setter), from, to, duration));
    }
    IntervalTweener& TweenInterval(double seconds);
    CallbackTweener& TweenCallback(std::function<void()> callback);

    Tween& SetParallel(bool parallel);
    Tween& Parallel();
    Tween& Chain();

    // `co_await tween->Finished();` resumes when every tweener has ended.
    SignalAwaiter<> Finished() { return SignalAwaiter<>(finished); }

    // Emitted once, when every tweener has ended.
    Signal<> finished;

private:
    friend class SceneTree;

    // Advances by delta; returns false once the tween is over.
    bool Step(double delta);
    // True once every tweener of the current step has ended; `leftover` is the time after the
    // last of them.
    bool RunCurrentStep(double delta, double& leftover);
    std::size_t StepEnd(std::size_t step) const;

    template <class T>
    T& Add(std::unique_ptr<T> tweener) {
        T& added = *tweener;
        if (tweeners_.empty() || chainNext_ || !(parallelAll_ || parallelNext_)) {
            stepStarts_.push_back(tweeners_.size());
        }
        tweeners_.push_back(std::move(tweener));
        parallelNext_ = false;
        chainNext_ = false;
        return added;
    }

    NodeRef<Node> owner_;
    std::vector<std::unique_ptr<Tweener>> tweeners_;
    // Index of each step's first tweener; a step's tweeners run together.
    std::vector<std::size_t> stepStarts_;
    std::size_t currentStep_ = 0;
    bool parallelAll_ = false;
    bool parallelNext_ = false;
    bool chainNext_ = false;
    bool ended_ = false;
};

}  // namespace engine
