/*
 * Builds and runs a list of tweeners split into steps. The factory methods wrap a node's accessors
 * in lambdas and append a tweener, which either opens a step or joins the last one. Step then
 * works through the list from the current step, handing unused time onward. Tweeners can run
 * outside code, so validity is checked again after each one.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasItem.h"
#include "engine/core/Node2D.h"

namespace engine {

PropertyTweener<Vector2>& Tween::TweenPosition(Node2D* node, Vector2 to, double duration) {
    return TweenProperty<Vector2>(
        node, [node] { return node->GetPosition(); },
        [node](Vector2 position) { node->SetPosition(position); }, to, duration);
}

PropertyTweener<float>& Tween::TweenX(Node2D* node, float to, double duration) {
    // Reads y afresh on every write, so TweenX and TweenY can run together on one node without
    // undoing each other.
    return TweenProperty<float>(
        node, [node] { return node->GetPosition().x; },
        [node](float x) { node->SetPosition({x, node->GetPosition().y}); }, to, duration);
}

PropertyTweener<float>& Tween::TweenY(Node2D* node, float to, double duration) {
    return TweenProperty<float>(
        node, [node] { return node->GetPosition().y; },
        [node](float y) { node->SetPosition({node->GetPosition().x, y}); }, to, duration);
}

PropertyTweener<Vector2>& Tween::TweenScale(Node2D* node, Vector2 to, double duration) {
    return TweenProperty<Vector2>(
        node, [node] { return node->GetScale(); },
        [node](Vector2 scale) { node->SetScale(scale); }, to, duration);
}

PropertyTweener<float>& Tween::TweenRotation(Node2D* node, float to, double duration) {
    return TweenProperty<float>(
        node, [node] { return node->GetRotation(); },
        [node](float radians) { node->SetRotation(radians); }, to, duration);
}

PropertyTweener<float>& Tween::TweenAlpha(CanvasItem* item, float to, double duration) {
    // Replaces only the alpha, so colour changes made during the tween survive.
    return TweenProperty<float>(
        item, [item] { return item->GetModulate().a; },
        [item](float alpha) { item->SetModulate(item->GetModulate().WithAlpha(alpha)); }, to,
        duration);
}

PropertyTweener<float>& Tween::TweenZIndex(CanvasItem* item, float to, double duration) {
    return TweenProperty<float>(
        item, [item] { return static_cast<float>(item->GetZIndex()); },
        [item](float z) { item->SetZIndex(static_cast<int>(std::lround(z))); }, to, duration);
}

IntervalTweener& Tween::TweenInterval(double seconds) {
    return Add(std::make_unique<IntervalTweener>(seconds));
}

CallbackTweener& Tween::TweenCallback(std::function<void()> callback) {
    return Add(std::make_unique<CallbackTweener>(std::move(callback)));
}

Tween& Tween::SetParallel(bool parallel) {
    parallelAll_ = parallel;
    return *this;
}

// Holds for one tweener: the next one added clears the flag.
Tween& Tween::Parallel() {
    parallelNext_ = true;
    return *this;
}

// Wins over both parallel settings for the next tweener, which opens a new step.
Tween& Tween::Chain() {
    chainNext_ = true;
    return *this;
}

// One call may cross several steps: with 0.5 s given and 0.2 s needed to end the current step, the
// next receives 0.3 s.
bool Tween::Step(double delta) {
    while (IsValid() && currentStep_ < stepStarts_.size()) {
        double leftover = 0.0;
        // An unfinished step keeps the tween alive, unless a tweener ended it or its node was
        // lost.
        if (!RunCurrentStep(delta, leftover)) return IsValid();
        ++currentStep_;
        delta = leftover;
    }
    if (!IsValid()) return false;
    // Set before emitting, so handlers already see the tween as no longer valid.
    ended_ = true;
    finished.Emit();
    return false;
}

bool Tween::RunCurrentStep(double delta, double& leftover) {
    bool allFinished = true;
    // The smallest rest belongs to the tweener that ended last: rests of 0.04 and 0.07 leave 0.04.
    leftover = delta;
    // The end is read again each time: a callback may add tweeners to this very step.
    for (std::size_t i = stepStarts_[currentStep_]; i < StepEnd(currentStep_); ++i) {
        // Refers to the tweener itself, not its slot, so it stays good if a callback grows the
        // vector.
        Tweener& tweener = *tweeners_[i];
        if (tweener.IsFinished()) continue;
        const double rest = tweener.Step(delta);
        if (!IsValid()) return false;
        if (tweener.IsFinished()) {
            leftover = std::min(leftover, rest);
        } else {
            allFinished = false;
        }
    }
    return allFinished;
}

std::size_t Tween::StepEnd(std::size_t step) const {
    // The last step has no successor to bound it and runs to the end of the list.
    return step + 1 < stepStarts_.size() ? stepStarts_[step + 1] : tweeners_.size();
}

}  // namespace engine
