#pragma once

#include <functional>
#include <string>
#include <vector>

#include "statechart/Transition.h"

namespace statechart {

// A state of a chart with its owner's callbacks; any callback may be empty.
struct State {
    std::string name;
    std::function<void()> entered;
    std::function<void(double)> processing;
    std::function<void()> exited;
    // A state has only a handful of edges, so a linear scan beats hashing here.
    std::vector<Transition> transitions;
};

}  // namespace statechart
