#include <benchmark/benchmark.h>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace {

// A node that does a little work per frame, like a character moving.
class Mover : public engine::Node2D {
protected:
    void Process(double delta) override {
        SetPosition(GetPosition() + engine::Vector2{static_cast<float>(delta), 0.0f});
    }
};

// 10,000 nodes: 100 groups of 99 movers under a scene root.
void BM_ProcessTree10000(benchmark::State& state) {
    engine::SceneTree tree;
    auto scene = std::make_unique<engine::Node>("Scene");
    for (int g = 0; g < 100; ++g) {
        auto* group = scene->CreateChild<engine::Node2D>();
        for (int i = 0; i < 99; ++i) group->CreateChild<Mover>();
    }
    tree.SetCurrentSceneNow(std::move(scene));
    for (auto _ : state) tree.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ProcessTree10000)->Unit(benchmark::kMicrosecond);

}  // namespace
