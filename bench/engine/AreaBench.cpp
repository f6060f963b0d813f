/*
 * Times the physics world on a crowd of moving areas: a regular step, the removal of all areas at
 * once, and an overlap query. MovingField owns the tree, while the scene in it owns the areas, so
 * the field's area pointers are for use before ChangeScene only. Signal handlers count the areas'
 * enter and exit events, which the step benchmark reports per iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/CircleShape.h"
#include "engine/core/RectangleShape.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

// A field like the battle's, crowded: areas of lawn-sized shapes over 1400 x 700 px, every
// one moving every step, half rectangles and half circles, on three layers.
class MovingField {
public:
    explicit MovingField(int count) {
        tree_.SetCurrentSceneNow(std::make_unique<Node>("Field"));
        Random& random = tree_.GetRandom();
        // With a fixed seed, and braced lists evaluated left to right, each run gets the same
        // sizes, places and speeds.
        random.Seed(7);
        for (int i = 0; i < count; ++i) {
            auto* area = tree_.GetCurrentScene()->CreateChild<Area2D>();
            if (i % 2 == 0) {
                area->CreateShape<RectangleShape>(
                    Vector2{Uniform(random, 10, 60), Uniform(random, 10, 80)});
            } else {
                area->CreateShape<CircleShape>(Uniform(random, 5, 30));
            }
            // Areas 0, 3, 6 and so on sit on the first layer and look for the other two; the rest
            // look only for the first. Area 4, for instance, has layer 0b010 and mask 0b001, so it
            // never looks for its own layer or the third.
            area->SetCollisionLayer(1u << (i % 3));
            area->SetCollisionMask(i % 3 == 0 ? 0b110u : 0b001u);
            area->SetPosition({Uniform(random, 0, 1400), Uniform(random, 0, 700)});
            // The handlers hold `this`, so the field must stay at the address it was built at.
            area->areaEntered.Connect([this](Area2D*) { ++events_; });
            area->areaExited.Connect([this](Area2D*) { ++events_; });
            areas_.push_back(area);
            velocities_.push_back({Uniform(random, -90, 90), Uniform(random, -90, 90)});
        }
    }

    // An area may end a step just outside: from x = 1399.5 at 90 px/s it is placed at 1401, and
    // the turned velocity takes it back to 1399.5 on the next move.
    void Move() {
        constexpr float kDelta = 1.0f / 60.0f;
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            Vector2 p = areas_[i]->GetPosition() + velocities_[i] * kDelta;
            // Bounce off the field's edges so the density stays put.
            if (p.x < 0 || p.x > 1400)
                velocities_[i].x = -velocities_[i].x;
            if (p.y < 0 || p.y > 700)
                velocities_[i].y = -velocities_[i].y;
            areas_[i]->SetPosition(p);
        }
    }

    PhysicsWorld& World() { return tree_.GetPhysics(); }
    // Every area leaves at once, as on a scene change.
    void ChangeScene() { tree_.SetCurrentSceneNow(std::make_unique<Node>("Empty")); }
    Area2D* First() const { return areas_.front(); }
    long Events() const { return events_; }

private:
    static float Uniform(Random& random, double from, double to) {
        return static_cast<float>(random.RandfRange(from, to));
    }

    SceneTree tree_;
    std::vector<Area2D*> areas_;
    std::vector<Vector2> velocities_;
    long events_ = 0;
};

void BM_AreaStep(benchmark::State& state) {
    MovingField field(static_cast<int>(state.range(0)));
    // Takes in the freshly built field before the clock starts, so that the timed steps deal with
    // movement alone.
    field.World().Step();
    for (auto _ : state) {
        field.Move();
        field.World().Step();
    }
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(field.Events()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AreaStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SceneChangeRemovesAll(benchmark::State& state) {
    for (auto _ : state) {
        // Building the field and its first step are kept off the clock. The field is destroyed at
        // the end of the loop body, with the clock running again.
        state.PauseTiming();
        MovingField field(2000);
        field.World().Step();
        state.ResumeTiming();
        field.ChangeScene();
    }
}
BENCHMARK(BM_SceneChangeRemovesAll)->Unit(benchmark::kMicrosecond);

// The world is not stepped here, so the query has to answer for areas that were only just placed.
// `found` lives outside the loop so that its storage can be reused.
void BM_FreshOverlapQuery(benchmark::State& state) {
    MovingField field(2000);
    std::vector<Area2D*> found;
    for (auto _ : state) {
        field.First()->GetOverlappingAreas(found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_FreshOverlapQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
