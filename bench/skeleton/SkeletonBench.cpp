/*
 * Measures a full frame of skeletal animation for 500 characters without any real drawing.
 * MakeData builds a JSON document in memory and loads it through the skeleton loader, and the
 * resulting data is shared by all the characters. Each timed iteration advances, poses and draws
 * every character into a NullCanvas at a 1/60 s step. Setup stays outside the timed loop.
 */
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "NullCanvas.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonLoader.h"

namespace {

constexpr int kBones = 20;
constexpr int kSkeletons = 500;
constexpr float kFrame = 1.0f / 60.0f;

std::string BoneName(int index) {
    std::string name = "b";
    name += std::to_string(index);
    return name;
}

// A branching skeleton of 20 bones, one outlined hexagon per bone (every fourth labelled),
// and a looping clip that turns every bone and fires one event.
std::shared_ptr<const skeleton::SkeletonData> MakeData() {
    using nlohmann::json;
    // b0 is the root and has no parent; the loop adds bones from b1 on.
    json bones = json::array({{{"name", "b0"}}});
    json slots = json::array();
    json skin = json::object();
    json keyed = json::object();
    for (int i = 0; i < kBones; ++i) {
        const std::string name = BoneName(i);
        if (i > 0) {
            bones.push_back({{"name", name},
                             {"parent", BoneName((i - 1) / 2)},
                             {"x", 12},
                             {"rotation", 15 * i}});
        }
        slots.push_back({{"name", name}, {"bone", name}, {"attachment", name}});
        json shape = {{"type", "polygon"},
                      {"vertices", {{6, 0}, {3, 5}, {-3, 5}, {-6, 0}, {-3, -5}, {3, -5}}},
                      {"color", "#6b8e5a"},
                      {"outline", "#354729"},
                      {"outlineWidth", 2}};
        if (i % 4 == 0)
            shape["label"] = {{"text", name}};
        skin[name] = {{name, shape}};
        // The angle is the same at 0 s and 1 s, so the looping clip repeats without a jump.
        keyed[name] = {{"rotate",
                        {{{"time", 0}, {"angle", -10}},
                         {{"time", 0.5}, {"angle", 10}},
                         {{"time", 1}, {"angle", -10}}}}};
    }
    json document = {
        {"bones", bones},
        {"slots", slots},
        {"skins", {{"Body", skin}}},
        {"animations",
         {{"Walk",
           {{"duration", 1}, {"bones", keyed}, {"events", {{{"time", 0.5}, {"name", "Step"}}}}}}}}};
    skeleton::SkeletonLoadResult result =
        skeleton::SkeletonLoader::LoadText(document.dump(), "bench.json");
    // The data is null if loading failed, which the benchmark checks before it uses it.
    return result.data;
}

struct Character {
    std::unique_ptr<skeleton::Skeleton> skeleton;
    std::unique_ptr<skeleton::AnimationState> state;
};

void BM_AdvanceApplyDraw500(benchmark::State& benchState) {
    auto data = MakeData();
    if (!data) {
        benchState.SkipWithError("bench skeleton did not load");
        return;
    }
    std::vector<Character> characters;
    int events = 0;
    for (int i = 0; i < kSkeletons; ++i) {
        Character c{std::make_unique<skeleton::Skeleton>(data),
                    std::make_unique<skeleton::AnimationState>(data)};
        c.skeleton->SetSkin(*data->FindSkin("Body"));
        // Different start times spread the characters over the 1 s loop, so they do not all reach
        // the event in one frame. Character 3 starts at 1.11 s, which is 0.11 s into the loop.
        c.state->SetAnimation(0, "Walk", true)->SetTrackTime(i * 0.37f);
        c.state->onEvent = [&events](skeleton::TrackEntry&, const skeleton::Event&) { ++events; };
        characters.push_back(std::move(c));
    }
    NullCanvas canvas;
    const engine::Transform2D toCanvas = engine::Transform2D::Translation({500, 300});
    for (auto _ : benchState) {
        for (Character& c : characters) {
            // The order matters: the new time must be set before Apply poses the bones, and world
            // transforms must follow the pose before Draw uses them.
            c.state->Update(kFrame);
            c.state->Apply(*c.skeleton);
            c.skeleton->UpdateWorldTransform();
            c.skeleton->Draw(canvas, toCanvas, {});
        }
    }
    benchmark::DoNotOptimize(canvas.vertexCount);
    benchmark::DoNotOptimize(events);
    // One item is one skeleton advanced and drawn, so the rate reads as skeletons per second.
    benchState.SetItemsProcessed(benchState.iterations() * kSkeletons);
    benchState.counters["skeletons"] = kSkeletons;
    benchState.counters["bones"] = kBones;
}
BENCHMARK(BM_AdvanceApplyDraw500)->Unit(benchmark::kMicrosecond);

}  // namespace
