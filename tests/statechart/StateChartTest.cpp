/*
 * Checks the order in which a StateChart runs its callbacks, and how it answers events, queries
 * and faulty builds. Each row of kCases lists steps to play on a RecordingChart, whose callbacks
 * append to one log and may send further events back into the same chart. The parameterized test
 * plays the steps, then compares the whole log and the final state. A callback's send is logged
 * only after SendEvent returns, so the log shows whether the event ran inside that call or was
 * queued. The plain tests after the table cover state queries, undeclared events and refused
 * builds.
 */
#include "statechart/StateChart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace statechart {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// One action played on the chart. event and handled are read only for Send and delta only for
// Process; the helpers below fill the rest with neutral values.
struct Step {
    enum class Kind { Start, Send, Process };
    Kind kind;
    std::string event;
    // The result expected from SendEvent: true when the event finds an edge out of the state
    // active at that moment, false otherwise and before Start.
    bool handled = false;
    double delta = 0.0;
};

Step Start() {
    return {Step::Kind::Start, "", false, 0.0};
}
Step Send(std::string event, bool handled) {
    return {Step::Kind::Send, std::move(event), handled, 0.0};
}
Step Process(double delta) {
    return {Step::Kind::Process, "", false, delta};
}

// One row of the table, run on a fresh chart. The log must match entry for entry, with nothing
// missing or extra.
struct Case {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    // Callback ("Fire.entered", "Idle.processing") -> events it sends when called.
    std::map<std::string, std::vector<std::string>> sends;
    std::vector<Step> steps;
    std::vector<std::string> log;
    std::string finalState;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Case. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A chart shaped like the characters' charts; every callback writes to the log.
class RecordingChart {
public:
    // Adds the states before the edges, because AddTransition refuses a state name the chart does
    // not know yet. The chart is left unstarted, so the log stays empty until a test calls Start.
    explicit RecordingChart(std::map<std::string, std::vector<std::string>> sends)
        : sends_(std::move(sends)) {
        // Idle comes first because Start enters the state added first; moving it would change the
        // opening entry of every expected log.
        for (const char* state : {"Idle", "Fire", "Walk", "Eat", "Die"}) {
            AddRecordedState(state);
        }
        // Each row is an event name, its source and its target. Die has no way out, and FireToFire
        // leads back to its own state.
        const std::vector<std::vector<std::string>> transitions = {
            {"IdleToFire", "Idle", "Fire"}, {"FireToFire", "Fire", "Fire"},
            {"FireToIdle", "Fire", "Idle"}, {"IdleToWalk", "Idle", "Walk"},
            {"WalkToEat", "Walk", "Eat"},   {"IdleToDie", "Idle", "Die"},
            {"WalkToDie", "Walk", "Die"},   {"EatToDie", "Eat", "Die"}};
        for (const auto& t : transitions) {
            chart.AddTransition(t[0], t[1], t[2]);
        }
    }

    StateChart chart;
    std::vector<std::string> log;

private:
    // The three callbacks capture this, so a RecordingChart must stay where it was built:
    // callbacks in a copy would still write to the first object. The state name is captured by
    // value because the temporary string passed by the constructor is gone when they run.
    void AddRecordedState(const std::string& state) {
        chart.AddState(
            state, [this, state] { Record(state + ".entered", state + ".entered"); },
            [this, state](double delta) {
                // A stream writes 0.25 as "0.25", where std::to_string would give "0.250000" and
                // miss the expected entries.
                std::ostringstream entry;
                entry << state << ".processing " << delta;
                // The logged text carries the delta but the lookup key does not, so a sends entry
                // for "Idle.processing" applies whatever the delta is.
                Record(entry.str(), state + ".processing");
            },
            [this, state] { Record(state + ".exited", state + ".exited"); });
    }

    // Logs the callback, then sends the events listed for it. They go out each time the callback
    // runs, so a row must not lead back to the same callback for ever, as Idle.entered sending
    // IdleToFire and Fire.entered sending FireToIdle would.
    void Record(const std::string& entry, const std::string& callback) {
        log.push_back(entry);
        const auto found = sends_.find(callback);
        if (found == sends_.end()) {
            return;
        }
        for (const std::string& event : found->second) {
            // The note logged next marks when this call returned. From Idle.processing the whole
            // transition runs first, so Idle.exited and Fire.entered come before the note. From
            // Fire.entered the event waits, so the note comes before Fire.exited.
            chart.SendEvent(event);
            log.push_back(callback + " sent " + event);
        }
    }

    std::map<std::string, std::vector<std::string>> sends_;
};

class CallbackOrderTest : public ::testing::TestWithParam<Case> {};

TEST_P(CallbackOrderTest, RecordsCallbacksInOrder) {
    const Case& c = GetParam();
    RecordingChart recording(c.sends);
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Kind::Start:
                recording.chart.Start();
                break;
            case Step::Kind::Send:
                // Only sends made by the steps have their result checked; those made by callbacks
                // show up in the log alone.
                EXPECT_EQ(recording.chart.SendEvent(step.event), step.handled) << step.event;
                break;
            case Step::Kind::Process:
                recording.chart.Process(step.delta);
                break;
        }
    }
    EXPECT_THAT(recording.log, ElementsAreArray(c.log));
    EXPECT_EQ(recording.chart.CurrentState(), c.finalState);
}

// In QueuedEventIsCheckedAgainstStateWhenItRuns, Idle.entered queues WalkToEat and then
// IdleToWalk. WalkToEat is taken first while Idle is still active, finds no edge and is dropped;
// IdleToWalk then moves the chart to Walk, where it stays. EventsFromOneEntryRunInOrder sends the
// same two the other way round and reaches Eat.
const std::vector<Case> kCases = {
    {"StartEntersFirstState", {}, {Start()}, {"Idle.entered"}, "Idle"},
    {"StartTwiceEntersOnce",
     {},
     {Start(), Send("IdleToFire", true), Start()},
     {"Idle.entered", "Idle.exited", "Fire.entered"},
     "Fire"},
    {"NothingHappensBeforeStart",
     {},
     {Send("IdleToFire", false), Process(0.5), Start()},
     {"Idle.entered"},
     "Idle"},
    {"EventWithoutTransitionIsIgnored",
     {},
     {Start(), Send("WalkToEat", false), Send("NoSuchEvent", false)},
     {"Idle.entered"},
     "Idle"},
    {"TransitionExitsThenEnters",
     {},
     {Start(), Send("IdleToFire", true)},
     {"Idle.entered", "Idle.exited", "Fire.entered"},
     "Fire"},
    {"SelfTransitionExitsAndEntersAgain",
     {},
     {Start(), Send("IdleToFire", true), Send("FireToFire", true)},
     {"Idle.entered", "Idle.exited", "Fire.entered", "Fire.exited", "Fire.entered"},
     "Fire"},
    {"FirePairInFireRestartsFire",
     {},
     {Start(), Send("IdleToFire", true), Send("IdleToFire", false), Send("FireToFire", true)},
     {"Idle.entered", "Idle.exited", "Fire.entered", "Fire.exited", "Fire.entered"},
     "Fire"},
    {"OnlyTheActiveStatesDeathEventApplies",
     {},
     {Start(), Send("IdleToWalk", true), Send("IdleToDie", false), Send("WalkToDie", true),
      Send("EatToDie", false)},
     {"Idle.entered", "Idle.exited", "Walk.entered", "Walk.exited", "Die.entered"},
     "Die"},
    {"EventFromEntryRunsAfterEntryReturns",
     {{"Fire.entered", {"FireToIdle"}}},
     {Start(), Send("IdleToFire", true)},
     {"Idle.entered", "Idle.exited", "Fire.entered", "Fire.entered sent FireToIdle", "Fire.exited",
      "Idle.entered"},
     "Idle"},
    {"EventFromFirstEntryRunsInsideStart",
     {{"Idle.entered", {"IdleToWalk"}}},
     {Start()},
     {"Idle.entered", "Idle.entered sent IdleToWalk", "Idle.exited", "Walk.entered"},
     "Walk"},
    {"EventsFromOneEntryRunInOrder",
     {{"Idle.entered", {"IdleToWalk", "WalkToEat"}}},
     {Start()},
     {"Idle.entered", "Idle.entered sent IdleToWalk", "Idle.entered sent WalkToEat", "Idle.exited",
      "Walk.entered", "Walk.exited", "Eat.entered"},
     "Eat"},
    {"QueuedEventIsCheckedAgainstStateWhenItRuns",
     {{"Idle.entered", {"WalkToEat", "IdleToWalk"}}},
     {Start()},
     {"Idle.entered", "Idle.entered sent WalkToEat", "Idle.entered sent IdleToWalk", "Idle.exited",
      "Walk.entered"},
     "Walk"},
    {"EventFromExitRunsAfterTransitionCompletes",
     {{"Idle.exited", {"FireToIdle"}}},
     {Start(), Send("IdleToFire", true)},
     {"Idle.entered", "Idle.exited", "Idle.exited sent FireToIdle", "Fire.entered", "Fire.exited",
      "Idle.entered"},
     "Idle"},
    {"ProcessPassesDeltaToActiveState",
     {},
     {Start(), Process(0.25), Send("IdleToFire", true), Process(0.5)},
     {"Idle.entered", "Idle.processing 0.25", "Idle.exited", "Fire.entered", "Fire.processing 0.5"},
     "Fire"},
    {"EventFromProcessingTakesEffectAtOnce",
     {{"Idle.processing", {"IdleToFire"}}},
     {Start(), Process(0.5), Process(0.25)},
     {"Idle.entered", "Idle.processing 0.5", "Idle.exited", "Fire.entered",
      "Idle.processing sent IdleToFire", "Fire.processing 0.25"},
     "Fire"},
};

// Makes one test per row, and the lambda names it after the row instead of its index.
INSTANTIATE_TEST_SUITE_P(StateChart, CallbackOrderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(StateChartTest, ReportsCurrentStateOnlyOnceStarted) {
    StateChart chart;
    chart.AddState("Walk");
    chart.AddState("Die");
    chart.AddTransition("WalkToDie", "Walk", "Die");

    // An unstarted chart answers with an empty name, even though Walk has already been added as
    // its first state.
    EXPECT_EQ(chart.CurrentState(), "");
    EXPECT_FALSE(chart.IsInState("Walk"));

    chart.Start();
    EXPECT_EQ(chart.CurrentState(), "Walk");
    EXPECT_TRUE(chart.IsInState("Walk"));

    EXPECT_TRUE(chart.SendEvent("WalkToDie"));
    EXPECT_TRUE(chart.IsInState("Die"));
    EXPECT_FALSE(chart.IsInState("Walk"));
}

// Pins the moment the current state changes: after the old state's exit callback and before the
// new state's entry callback.
TEST(StateChartTest, CallbacksSeeTheStateTheyBelongTo) {
    StateChart chart;
    std::vector<std::string> seen;
    chart.AddState("Idle", {}, {}, [&] { seen.push_back("exit " + chart.CurrentState()); });
    chart.AddState("Fire", [&] { seen.push_back("enter " + chart.CurrentState()); });
    chart.AddTransition("IdleToFire", "Idle", "Fire");
    chart.Start();
    chart.SendEvent("IdleToFire");
    EXPECT_THAT(seen, ElementsAreArray({"exit Idle", "enter Fire"}));
}

TEST(StateChartTest, ReportsAnUndeclaredEventOncePerChartAndName) {
    std::vector<std::string> reported;
    // The hook is static, so it outlives this test while its lambda refers to a local; the old
    // hook is kept here and put back at the end. The checks in between are EXPECT, as a failing
    // ASSERT would return before that.
    StateChart::UndeclaredEventReport before = StateChart::SetUndeclaredEventReport(
        [&reported](std::string_view name) { reported.emplace_back(name); });
    RecordingChart first({});
    RecordingChart second({});
    first.chart.Start();
    second.chart.Start();

    EXPECT_FALSE(first.chart.SendEvent("IdleToWlak"));
    EXPECT_FALSE(first.chart.SendEvent("IdleToWlak"));
    // Declared, but with no edge from Idle: ignored, as ever, and not a slip.
    EXPECT_FALSE(first.chart.SendEvent("WalkToEat"));
    EXPECT_FALSE(second.chart.SendEvent("IdleToWlak"));
    EXPECT_FALSE(first.chart.SendEvent("Eat"));

    // The first chart reports IdleToWlak once for two sends, the second chart reports it again for
    // itself, and Eat counts because it names a state and not an event.
    EXPECT_THAT(reported, ElementsAreArray({"IdleToWlak", "IdleToWlak", "Eat"}));
    EXPECT_EQ(first.chart.CurrentState(), "Idle");
    StateChart::SetUndeclaredEventReport(std::move(before));
}

TEST(StateChartTest, RejectsBrokenBuildNamingTheItem) {
    struct BuildCase {
        std::string name;
        std::function<void(StateChart&)> build;
        std::string message;
    };
    // Each build adds one faulty item to a chart that already has Idle, Fire and the edge
    // IdleToFire. The last case reuses IdleToFire from Idle with another target, which is refused
    // because an event may leave a state by one edge only.
    const std::vector<BuildCase> cases = {
        {"duplicate state", [](StateChart& c) { c.AddState("Idle"); }, "\"Idle\" is added twice"},
        {"unknown source", [](StateChart& c) { c.AddTransition("EatToIdle", "Eat", "Idle"); },
         "\"EatToIdle\" names unknown state \"Eat\""},
        {"unknown target", [](StateChart& c) { c.AddTransition("IdleToEat", "Idle", "Eat"); },
         "\"IdleToEat\" names unknown state \"Eat\""},
        {"second edge for one event",
         [](StateChart& c) { c.AddTransition("IdleToFire", "Idle", "Idle"); },
         "\"IdleToFire\" leaves state \"Idle\" twice"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        StateChart chart;
        chart.AddState("Idle");
        chart.AddState("Fire");
        chart.AddTransition("IdleToFire", "Idle", "Fire");
        try {
            c.build(chart);
            // Reached only when the build was accepted. ADD_FAILURE records that without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace statechart
