/*
 * Plays short clips through AnimationState and checks which callbacks fire, in what order, and
 * where the track ends up. The table cases apply a setup, run a row of updates and compare the
 * lines that CallbackLog tagged with the update number. The reentry tests set their own handlers
 * and change tracks while an update is still running. The expected numbers follow from the lengths
 * and event times of the clips in the shared test skeleton.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSkeletonData.h"
#include "skeleton/AnimationState.h"

namespace {

using skeleton::AnimationState;
using skeleton::TrackEntry;

// Records every callback as "<step>: event <clip> <name>" or "<step>: complete <clip>
// (current <clip on track 0>)".
class CallbackLog {
public:
    // Both handlers capture this, so the log must outlive the last update of the state, and a copy
    // of it would receive nothing.
    explicit CallbackLog(AnimationState& state) {
        state.onEvent = [this](TrackEntry& entry, const skeleton::Event& event) {
            lines.push_back(Prefix() + "event " + entry.AnimationName() + " " + event.name);
        };
        state.onComplete = [this, &state](TrackEntry& entry) {
            // Looked up at the moment of the callback. With Loop queued behind Shot the line still
            // reads "complete Shot (current Shot)", which pins that completion is reported before
            // the queued entry takes over.
            const TrackEntry* current = state.GetCurrent(entry.TrackIndex());
            lines.push_back(Prefix() + "complete " + entry.AnimationName() + " (current " +
                            (current ? current->AnimationName() : "none") + ")");
        };
    }

    std::string Prefix() const { return std::to_string(step) + ": "; }

    // Index of the update in progress, counted from 0; the test raises it only after Update
    // returns.
    int step = 0;
    std::vector<std::string> lines;
};

// One update of the state. The optional before runs ahead of it under the same step number, and
// its empty default allows plain steps like {0.4f}.
struct Step {
    float delta;
    std::function<void(AnimationState&)> before = {};
};

// The name becomes part of the generated test name, so it must be unique and a valid identifier.
// Track time runs on past the clip's end while animation time does not: at 1.6 Shot is held at
// 1.0, and at 2.1 Loop stands at 0.1.
struct TimingCase {
    const char* name;
    std::function<void(AnimationState&)> setup;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    const char* finalClip;
    float finalTrackTime;
    float finalAnimationTime;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.name;
}

class AnimationTimingTest : public testing::TestWithParam<TimingCase> {};

TEST_P(AnimationTimingTest, CallbacksComeInTimeOrder) {
    const TimingCase& c = GetParam();
    AnimationState state(LoadTestSkeleton());
    CallbackLog log(state);
    c.setup(state);
    for (const Step& step : c.steps) {
        if (step.before)
            step.before(state);
        state.Update(step.delta);
        ++log.step;
    }
    EXPECT_EQ(log.lines, c.expected);
    const TrackEntry* current = state.GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), c.finalClip);
    EXPECT_NEAR(current->TrackTime(), c.finalTrackTime, 1e-3f);
    EXPECT_NEAR(current->AnimationTime(), c.finalAnimationTime, 1e-3f);
}

void PlayShot(AnimationState& s) {
    s.SetAnimation(0, "Shot", false);
}
void PlayLoop(AnimationState& s) {
    s.SetAnimation(0, "Loop", true);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, AnimationTimingTest,
    testing::Values(
        TimingCase{"OneShotCompletesOnceThenHolds",
                   PlayShot,
                   {{0.4f}, {0.4f}, {0.4f}, {0.4f}},
                   {"1: event Shot Mark", "2: complete Shot (current Shot)"},
                   "Shot",
                   1.6f,
                   1.0f},
        TimingCase{"EventBeforeCompletionInOneStep",
                   PlayShot,
                   {{1.5f}},
                   {"0: event Shot Mark", "0: complete Shot (current Shot)"},
                   "Shot",
                   1.5f,
                   1.0f},
        TimingCase{"LoopCompletesEveryLoop",
                   PlayLoop,
                   {{0.5f}, {0.6f}, {1.0f}},
                   {"0: event Loop Tick", "1: complete Loop (current Loop)", "2: event Loop Tick",
                    "2: complete Loop (current Loop)"},
                   "Loop",
                   2.1f,
                   0.1f},
        TimingCase{"LongStepFiresEveryCrossing",
                   PlayLoop,
                   {{3.5f}},
                   {"0: event Loop Tick", "0: complete Loop (current Loop)", "0: event Loop Tick",
                    "0: complete Loop (current Loop)", "0: event Loop Tick",
                    "0: complete Loop (current Loop)", "0: event Loop Tick"},
                   "Loop",
                   3.5f,
                   0.5f},
        TimingCase{"QueuedWithoutDelayTakesOverAtLoopEnd",
                   [](AnimationState& s) {
                       PlayLoop(s);
                       // A delay of 0 means the end of the running loop. Track time goes to 0.5,
                       // then 1.25, so Other takes over at 1.0 and receives the remaining 0.25 in
                       // the same update; the next 0.5 brings it to 0.75.
                       s.AddAnimation(0, "Other", false, 0.0f);
                   },
                   {{0.5f}, {0.75f}, {0.5f}},
                   {"0: event Loop Tick", "1: complete Loop (current Loop)", "1: event Other Go",
                    "2: complete Other (current Other)"},
                   "Other",
                   0.75f,
                   0.5f},
        TimingCase{"QueuedWithDelayTakesOverAtThatTrackTime",
                   [](AnimationState& s) {
                       PlayLoop(s);
                       // The delay counts in Loop's track time. The second update runs from 1.0 to
                       // 1.75, so Other takes over at 1.5 with 0.25 left, and Loop's second round
                       // never completes.
                       s.AddAnimation(0, "Other", false, 1.5f);
                   },
                   {{1.0f}, {0.75f}},
                   {"0: event Loop Tick", "0: complete Loop (current Loop)", "1: event Loop Tick",
                    "1: event Other Go"},
                   "Other",
                   0.25f,
                   0.25f},
        TimingCase{"QueuedBehindOneShotStartsAtItsEnd",
                   [](AnimationState& s) {
                       PlayShot(s);
                       // Shot ends at 1.0 inside the single update of 1.3, so Loop gets the
                       // remaining 0.3, enough to reach its Tick.
                       s.AddAnimation(0, "Loop", true, 0.0f);
                   },
                   {{1.3f}},
                   {"0: event Shot Mark", "0: complete Shot (current Shot)", "0: event Loop Tick"},
                   "Loop",
                   0.3f,
                   0.3f},
        TimingCase{
            "ReplacedEntryFiresNothing",
            PlayShot,
            {{0.4f}, {0.4f, [](AnimationState& s) { s.SetAnimation(0, "Other", false); }}, {0.4f}},
            {"1: event Other Go", "2: complete Other (current Other)"},
            "Other",
            0.8f,
            0.5f},
        TimingCase{"SetTrackTimeSkipsWithoutFiring",
                   [](AnimationState& s) { s.SetAnimation(0, "Shot", false)->SetTrackTime(0.6f); },
                   {{0.5f}},
                   {"0: complete Shot (current Shot)"},
                   "Shot",
                   1.1f,
                   1.0f},
        TimingCase{"SetTrackTimeFarIntoLoop",
                   [](AnimationState& s) { s.SetAnimation(0, "Loop", true)->SetTrackTime(100.2f); },
                   {{0.1f}},
                   {"0: event Loop Tick"},
                   "Loop",
                   100.3f,
                   0.3f},
        TimingCase{"TimeScaleZeroStandsStill",
                   [](AnimationState& s) {
                       PlayShot(s);
                       // The scale multiplies the delta: 5.0 times 0 moves nothing.
                       s.timeScale = 0.0f;
                   },
                   {{5.0f}},
                   {},
                   "Shot",
                   0.0f,
                   0.0f},
        TimingCase{"TimeScaleTwoRunsTwiceAsFast",
                   [](AnimationState& s) {
                       PlayShot(s);
                       // 0.3 counts as 0.6 and passes Mark at 0.5; 0.25 counts as 0.5 and brings
                       // the track to 1.1, past the end.
                       s.timeScale = 2.0f;
                   },
                   {{0.3f}, {0.25f}},
                   {"0: event Shot Mark", "1: complete Shot (current Shot)"},
                   "Shot",
                   1.1f,
                   1.0f}),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

class AnimationReentryTest : public testing::Test {
protected:
    // Must be declared before the two states, which are built from it in declaration order.
    std::shared_ptr<const skeleton::SkeletonData> data = LoadTestSkeleton();
    AnimationState state{data};
    AnimationState other{data};
    std::vector<std::string> log;
};

TEST_F(AnimationReentryTest, CompletionHandlerStartsNextClipsAnywhere) {
    state.onComplete = [this](TrackEntry& entry) {
        if (entry.AnimationName() != "Shot")
            return;
        // Shot ends at 1.0 of 1.5, but a clip set here does not get the 0.5 left over, unlike one
        // queued with AddAnimation.
        state.SetAnimation(0, "Loop", true);
        state.SetAnimation(3, "Other", false);  // grows the track list under the update
        // This state is never updated; its track is empty, so AddAnimation makes the clip current
        // at once.
        other.AddAnimation(0, "Other", false, 0.0f);
        // Stays after SetAnimation on purpose: by now this entry has been replaced on track 0.
        log.push_back("complete " + entry.AnimationName());  // the entry is still valid
    };
    state.onEvent = [this](TrackEntry& entry, const skeleton::Event& event) {
        log.push_back(entry.AnimationName() + " " + event.name);
    };
    state.SetAnimation(0, "Shot", false);

    state.Update(1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"Shot Mark", "complete Shot"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Loop");
    EXPECT_EQ(state.GetCurrent(0)->TrackTime(), 0.0f);  // set during the update: moves next time
    EXPECT_EQ(state.GetCurrent(3)->TrackTime(), 0.0f);
    EXPECT_EQ(other.GetCurrent(0)->AnimationName(), "Other");

    state.Update(0.3f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Shot Mark", "complete Shot", "Loop Tick", "Other Go"}));
}

// Left alone, Loop would give four Ticks and three completions over 3.5. The first Tick replaces
// it, so the rest is dropped.
TEST_F(AnimationReentryTest, EventHandlerReplacingTheEntryStopsItsLaterCallbacks) {
    state.onEvent = [this](TrackEntry& entry, const skeleton::Event& event) {
        log.push_back(entry.AnimationName() + " " + event.name);
        if (event.name == "Tick")
            state.SetAnimation(0, "Shot", false);
    };
    state.onComplete = [this](TrackEntry& entry) {
        log.push_back("complete " + entry.AnimationName());
    };
    state.SetAnimation(0, "Loop", true);

    state.Update(3.5f);
    EXPECT_EQ(log, std::vector<std::string>{"Loop Tick"});
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Shot");
    EXPECT_EQ(state.GetCurrent(0)->TrackTime(), 0.0f);
}

TEST_F(AnimationReentryTest, QueuedFromCompletionHandlerTakesOverAtThatEnd) {
    state.onComplete = [this](TrackEntry& entry) {
        log.push_back("complete " + entry.AnimationName());
        // Queueing with delay 0 from the completion still means this end, at 1.0, not that of the
        // next loop, so Shot gets 1.25 - 1.0 = 0.25.
        if (entry.AnimationName() == "Loop")
            state.AddAnimation(0, "Shot", false, 0.0f);
    };
    state.SetAnimation(0, "Loop", true);

    state.Update(1.25f);
    EXPECT_EQ(log, std::vector<std::string>{"complete Loop"});
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Shot");
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime(), 0.25f, 1e-4f);
}

TEST_F(AnimationReentryTest, UnknownClipLeavesTheTrackAlone) {
    state.SetAnimation(0, "Loop", true);
    // A null result means nothing was set, so chaining onto it, as other tests do with
    // SetTrackTime, needs a clip known to exist.
    EXPECT_EQ(state.SetAnimation(0, "Missing", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Missing", false, 0.0f), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "Loop", false), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Loop");
    EXPECT_EQ(state.GetCurrent(7), nullptr);
}

TEST_F(AnimationReentryTest, EventCarriesItsPayload) {
    skeleton::Event seen;
    // Copies the event so it can be checked after the update. Its time is the key's own 0.5, not
    // the 0.6 the track has reached.
    state.onEvent = [&seen](TrackEntry&, const skeleton::Event& event) { seen = event; };
    state.SetAnimation(0, "Shot", false);
    state.Update(0.6f);
    EXPECT_EQ(seen.name, "Mark");
    EXPECT_FLOAT_EQ(seen.time, 0.5f);
    EXPECT_EQ(seen.intValue, 3);
    EXPECT_FLOAT_EQ(seen.floatValue, 1.5f);
    EXPECT_EQ(seen.stringValue, "payload");
}

}  // namespace
