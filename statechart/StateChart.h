#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "statechart/State.h"

namespace statechart {

// A flat state machine driven by named events, owned by a character.
// The chart is built completely (states, then transitions) before Start(). The first state
// added is entered by Start(), which the owner calls once its own ready step has finished.
// Events take effect inside the call that sends them; one sent from an entry or exit
// callback waits until the running transition has finished and is then handled in order,
// still inside the outer call.
class StateChart {
public:
    // Throws std::invalid_argument when a state of that name already exists.
    void AddState(std::string name, std::function<void()> entered = {},
                  std::function<void(double)> processing = {}, std::function<void()> exited = {});
    // from == to is a self transition: the state is left and entered again.
    // Throws std::invalid_argument on an unknown state or a second edge for the same event.
    void AddTransition(std::string_view eventName, std::string_view from, std::string_view to);

    void Start();
    // True when the event ran a transition during this call. An event with no transition from
    // the active state, one sent before Start(), and one queued from inside a callback give false.
    // A name that no transition of the chart declares is a slip in the code that sends it: it
    // is reported, once per chart and name, and otherwise ignored.
    bool SendEvent(std::string_view name);
    // Where those reports go (stderr until set; tests make them fail). Returns the one before.
    using UndeclaredEventReport = std::function<void(std::string_view name)>;
    static UndeclaredEventReport SetUndeclaredEventReport(UndeclaredEventReport report);
    void Process(double delta);

    // Empty before Start().
    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const;

private:
    // Lets the name maps be searched with a string_view without building a std::string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

    int StateIdOrThrow(std::string_view name, std::string_view eventName) const;
    int EventIdOf(std::string_view name);
    int TargetOf(int event) const;
    void RunTransition(int target);
    void Enter(int state);
    void HandleQueuedEvents();
    void ReportUndeclared(std::string_view name);
    static UndeclaredEventReport& Report();

    std::vector<State> states_;
    NameIndex stateIds_;
    NameIndex eventIds_;
    std::vector<int> queuedEvents_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> reportedEvents_;
    int active_ = -1;
    bool inCallback_ = false;
};

}  // namespace statechart
