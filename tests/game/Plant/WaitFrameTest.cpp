/*
 * Measures how many frames a wait takes, for four kinds of wait started from four places within a
 * frame. FramesTaken() builds a hook node, a timer and a plant, starts one wait from the chosen
 * place, steps the tree until the wait reports back and returns the difference of the two frame
 * numbers. The test repeats this for several frame lengths and time scales and expects the same
 * count from all sixteen combinations.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Control.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "tests/game/Plant/PlantFixture.h"

namespace {

// A plant whose only business is a plain wait, to time it against the other waits.
class WaitingKind : public BattlePlantKind {
public:
    WaitingKind() : BattlePlantKind("WaitingKind") { config = MakePreset(100.0f); }

    // Both parameters are taken by value, so the coroutine keeps its own copies while it is
    // suspended. References to the caller's arguments could be dangling by the time `done` runs.
    engine::Task Wait(double seconds, std::function<void()> done) {
        co_await PlantWait(seconds);
        done();
    }
};

engine::Task TreeWait(engine::SceneTree* tree, double seconds, std::function<void()> done) {
    co_await tree->CreateTimer(seconds);
    done();
}

// Calls `hook` from the step its kind names: a click's handler, Process or PhysicsProcess.
class StepHook : public engine::Control {
public:
    std::function<void()> onInput;
    std::function<void()> onProcess;
    std::function<void()> onPhysics;

protected:
    bool GuiInput(const engine::InputEvent& event) override {
        if (event.type == engine::InputEvent::Type::MouseButton && event.down && onInput)
            onInput();
        return true;
    }
    void Process(double) override {
        if (onProcess)
            onProcess();
    }
    void PhysicsProcess(double) override {
        if (onPhysics)
            onPhysics();
    }
};

enum class Wait { TreeTimer, TimerNode, Coroutine, Plant };
// `Signal` also starts during Process, but one signal emission deeper.
enum class From { Input, Process, Physics, Signal };

class WaitFrameTest : public PlantFixture {
protected:
    // Starts one wait from the chosen step of one frame and returns the frames from that frame
    // to the one in which the wait ended.
    std::int64_t FramesTaken(Wait wait, From from, double seconds, double frameTime) {
        auto* hook = characterNode->CreateChild<StepHook>();
        hook->SetSize({100.0f, 100.0f});
        auto* timer = hook->CreateChild<engine::Timer>();
        auto* plant = Add<WaitingKind>({600.0f, Line(2)});
        engine::Signal<> relay;
        std::uint64_t started = 0;
        std::uint64_t ended = 0;
        const auto done = [&] { ended = tree.GetFrame(); };
        timer->timeout.Connect(done);
        const auto start = [&, seconds] {
            // The hook calls this again on later frames, so the first start wins. Zero can mark
            // "not started" because the start frame is at least 3.
            if (started != 0)
                return;
            started = tree.GetFrame();
            switch (wait) {
                case Wait::TreeTimer:
                    tree.CreateTimer(seconds)->timeout.Connect(done);
                    break;
                case Wait::TimerNode:
                    timer->Start(seconds);
                    break;
                case Wait::Coroutine:
                    hook->StartCoroutine(TreeWait(&tree, seconds, done));
                    break;
                case Wait::Plant:
                    plant->StartCoroutine(plant->Wait(seconds, done));
                    break;
            }
        };
        const std::uint64_t startFrame = tree.GetFrame() + 3;
        const auto onFrame = [&, startFrame](const std::function<void()>& act) {
            // `act` is copied into the returned function, since the argument may be a temporary,
            // as it is in the signal case.
            return [&, startFrame, act] {
                if (tree.GetFrame() >= startFrame)
                    act();
            };
        };
        relay.Connect(start);
        switch (from) {
            case From::Input:
                break;
            case From::Process:
                hook->onProcess = onFrame(start);
                break;
            case From::Physics:
                hook->onPhysics = onFrame(start);
                break;
            case From::Signal:
                hook->onProcess = onFrame([&relay] { relay.Emit(); });
                break;
        }
        hook->onInput = start;
        // The cap of 300 frames gives up on a wait that does not report back. `ended` is then
        // still 0, and the result cannot match a positive count. The longest wait expected below
        // is 64 frames.
        for (int i = 0; i < 300 && ended == 0; ++i) {
            // The click is queued just before the step that handles it as frame `startFrame`. It
            // lands at 50, 50, inside the hook's 100 by 100 box.
            if (from == From::Input && tree.GetFrame() + 1 == startFrame)
                tree.PushInputEvent(
                    engine::InputEvent::Button(engine::MouseButton::Left, true, {50.0f, 50.0f}));
            tree.Step(frameTime);
        }
        // The nodes hold callbacks that refer to locals of this function, so they are queued for
        // deletion and one more step is run before it returns. That also keeps them out of the
        // next combination, which uses the same tree.
        hook->QueueFree();
        plant->QueueFree();
        Step();
        return static_cast<std::int64_t>(ended) - static_cast<std::int64_t>(started);
    }
};

TEST_F(WaitFrameTest, AWaitEndsOnItsExactFrameWhereverItStarts) {
    struct Case {
        double frameTime;
        double timeScale;
        double seconds;
        std::int64_t frames;
    };
    // A frame advances the wait by frameTime * timeScale, and a partial frame counts as a whole
    // one: 0.2 s at 1/64 is 12.8 frames, so 13, and at double time 6.4, so 7. Exact fits must not
    // slip by one: 0.2 s at 1/60 is 12, not 13.
    const std::vector<Case> cases = {
        {1.0 / 60.0, 1.0, 1.0, 60}, {1.0 / 60.0, 1.0, 0.2, 12}, {1.0 / 64.0, 1.0, 1.0, 64},
        {1.0 / 64.0, 1.0, 0.2, 13}, {1.0 / 60.0, 2.0, 1.0, 30}, {1.0 / 64.0, 2.0, 0.2, 7},
    };
    const std::vector<std::pair<Wait, const char*>> waits = {{Wait::TreeTimer, "tree timer"},
                                                             {Wait::TimerNode, "Timer node"},
                                                             {Wait::Coroutine, "coroutine"},
                                                             {Wait::Plant, "plant wait"}};
    const std::vector<std::pair<From, const char*>> froms = {{From::Input, "input"},
                                                             {From::Process, "process"},
                                                             {From::Physics, "physics"},
                                                             {From::Signal, "signal"}};
    for (const Case& c : cases) {
        tree.SetTimeScale(c.timeScale);
        for (const auto& [wait, waitName] : waits) {
            for (const auto& [from, fromName] : froms) {
                SCOPED_TRACE(std::string(waitName) + " from " + fromName + ", " +
                             std::to_string(c.seconds) + " s at 1/" +
                             std::to_string(1.0 / c.frameTime) + " x" +
                             std::to_string(c.timeScale));
                EXPECT_EQ(FramesTaken(wait, from, c.seconds, c.frameTime), c.frames);
            }
        }
    }
}

}  // namespace
