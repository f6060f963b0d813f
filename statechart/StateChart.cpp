/*
 * Runs a flat state machine whose states and events are looked up by name once and then handled as
 * integer ids. SendEvent finds the active state's edge for the event, and RunTransition calls the
 * exit callback, switches state and calls the entry callback. Events sent from those two callbacks
 * are queued, and the outer Start or SendEvent works through them before it returns. No state is
 * active until Start, which active_ shows as -1.
 */
#include "statechart/StateChart.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace statechart {

void StateChart::AddState(std::string name, std::function<void()> entered,
                          std::function<void(double)> processing, std::function<void()> exited) {
    if (stateIds_.contains(name)) {
        throw std::invalid_argument("state chart: state \"" + name + "\" is added twice");
    }
    // A state's id is its index in states_, so it is taken before the push.
    stateIds_.emplace(name, static_cast<int>(states_.size()));
    states_.push_back(
        {std::move(name), std::move(entered), std::move(processing), std::move(exited), {}});
}

void StateChart::AddTransition(std::string_view eventName, std::string_view from,
                               std::string_view to) {
    // Both states are resolved before the event gets an id, so a call that names an unknown state
    // declares nothing.
    const int source = StateIdOrThrow(from, eventName);
    const int target = StateIdOrThrow(to, eventName);
    const int event = EventIdOf(eventName);
    std::vector<Transition>& edges = states_[source].transitions;
    for (const Transition& edge : edges) {
        if (edge.event == event) {
            throw std::invalid_argument("state chart: transition \"" + std::string(eventName) +
                                        "\" leaves state \"" + std::string(from) + "\" twice");
        }
    }
    edges.push_back({event, target});
}

void StateChart::Start() {
    // A second Start is ignored, as is one on a chart without states.
    if (active_ >= 0 || states_.empty()) {
        return;
    }
    Enter(0);
    HandleQueuedEvents();
}

bool StateChart::SendEvent(std::string_view name) {
    const auto found = eventIds_.find(name);
    // Checked before the chart's own status, so an undeclared name is reported even when the chart
    // has not started.
    if (found == eventIds_.end()) {
        ReportUndeclared(name);
        return false;
    }
    if (active_ < 0) {
        return false;
    }
    // Running a transition now would nest it inside the one whose callback is still going.
    // Processing callbacks do not set this flag, so an event they send changes state at once,
    // while they are still running.
    if (inCallback_) {
        queuedEvents_.push_back(found->second);
        return false;
    }
    const int target = TargetOf(found->second);
    if (target < 0) {
        return false;
    }
    RunTransition(target);
    HandleQueuedEvents();
    return true;
}

void StateChart::Process(double delta) {
    if (active_ < 0) {
        return;
    }
    // The state is picked once per call: if its callback causes a transition, the new state is
    // first processed in the next call.
    const State& state = states_[active_];
    if (state.processing) {
        state.processing(delta);
    }
}

const std::string& StateChart::CurrentState() const {
    static const std::string notStarted;
    return active_ < 0 ? notStarted : states_[active_].name;
}

bool StateChart::IsInState(std::string_view name) const {
    return active_ >= 0 && states_[active_].name == name;
}

int StateChart::StateIdOrThrow(std::string_view name, std::string_view eventName) const {
    const auto found = stateIds_.find(name);
    if (found == stateIds_.end()) {
        throw std::invalid_argument("state chart: transition \"" + std::string(eventName) +
                                    "\" names unknown state \"" + std::string(name) + "\"");
    }
    return found->second;
}

int StateChart::EventIdOf(std::string_view name) {
    const auto found = eventIds_.find(name);
    if (found != eventIds_.end()) {
        return found->second;
    }
    // Ids count up from 0 in the order the events are first declared.
    const int id = static_cast<int>(eventIds_.size());
    eventIds_.emplace(std::string(name), id);
    return id;
}

int StateChart::TargetOf(int event) const {
    for (const Transition& edge : states_[active_].transitions) {
        if (edge.event == event) {
            return edge.target;
        }
    }
    return -1;
}

void StateChart::RunTransition(int target) {
    // active_ still names the state being left while its exit callback runs, so IsInState answers
    // for that state.
    const State& leaving = states_[active_];
    if (leaving.exited) {
        inCallback_ = true;
        leaving.exited();
        inCallback_ = false;
    }
    Enter(target);
}

void StateChart::Enter(int state) {
    // Set before the entry callback, which therefore already sees the new state as current.
    active_ = state;
    const State& entering = states_[state];
    if (entering.entered) {
        inCallback_ = true;
        entering.entered();
        inCallback_ = false;
    }
}

// Runs what entry and exit callbacks sent; a transition run here may queue more, handled after.
void StateChart::HandleQueuedEvents() {
    // Callbacks may append while this runs, so the loop goes by index and rereads the size. Each
    // event is matched against the state active when its turn comes: if the first of two moves the
    // chart from state 0 to 1, the second is looked up among state 1's edges and dropped if none
    // fits.
    for (std::size_t i = 0; i < queuedEvents_.size(); ++i) {
        const int target = TargetOf(queuedEvents_[i]);
        if (target >= 0) {
            RunTransition(target);
        }
    }
    queuedEvents_.clear();
}

StateChart::UndeclaredEventReport StateChart::SetUndeclaredEventReport(
    UndeclaredEventReport report) {
    return std::exchange(Report(), std::move(report));
}

// One report function is shared by all charts; holding it as a local static creates it on first
// use.
StateChart::UndeclaredEventReport& StateChart::Report() {
    static UndeclaredEventReport report = [](std::string_view name) {
        std::cerr << "state chart: no transition declares the event \"" << name << "\"\n";
    };
    return report;
}

void StateChart::ReportUndeclared(std::string_view name) {
    // The insert fails for a name already reported by this chart, which keeps an event sent every
    // frame from flooding the output.
    if (!reportedEvents_.emplace(name).second) {
        return;
    }
    // An empty function set as the report silences it.
    if (const UndeclaredEventReport& report = Report()) {
        report(name);
    }
}

}  // namespace statechart
