#pragma once

namespace statechart {

// One outgoing edge of a state: the event that fires it and the state it leads to.
struct Transition {
    int event = -1;
    int target = -1;
};

}  // namespace statechart
