#pragma once

#include "engine/core/Tweener.h"

namespace engine {

// A pause inside a tween's sequence.
class IntervalTweener : public Tweener {
public:
    using Tweener::Tweener;

protected:
    void Apply(double /*progress*/) override {}
};

}  // namespace engine
