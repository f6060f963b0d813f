/*
 * Times whole frames of many sprites that share one texture, drawn upright in one run and rotated
 * in the other. The scene is built once before the loop, so only Screenshot::Render is measured.
 */
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Sprite2D.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTexture.h"

namespace {

constexpr int kSprites = 1000;

std::shared_ptr<engine::SdlTexture> MakeTexture() {
    engine::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    // SDL_FillRect writes colours without blending, so the inner 16 x 16 pixels end up with alpha
    // 128 inside an opaque border: the sprite has both solid and half-transparent pixels.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    SDL_Rect inner{8, 8, 16, 16};
    SDL_FillRect(surface.get(), &inner, SDL_MapRGBA(surface->format, 40, 200, 90, 128));
    return std::make_shared<engine::SdlTexture>("bench/sprite", std::move(surface));
}

// A whole frame of 1,000 32 x 32 sprites through the tree and the software renderer; the
// argument turns them, which takes the renderer off its rectangle copy onto triangles.
void BM_DrawSprites(benchmark::State& state) {
    const bool turned = state.range(0) != 0;
    engine::SceneTree tree;
    auto scene = std::make_unique<engine::Node>("Scene");
    auto texture = MakeTexture();
    // The seed makes each run repeatable. The turned run draws one more number per sprite, so from
    // the second sprite on its positions differ from the upright run's.
    engine::Random random(7);
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = scene->CreateChild<engine::Sprite2D>();
        sprite->SetTexture(texture);
        sprite->SetPosition({static_cast<float>(random.RandfRange(0.0, 1050.0)),
                             static_cast<float>(random.RandfRange(0.0, 600.0))});
        if (turned)
            sprite->SetRotation(static_cast<float>(random.RandfRange(0.0, 6.28)));
    }
    tree.SetCurrentSceneNow(std::move(scene));
    engine::Screenshot shot;
    for (auto _ : state) {
        shot.Render(tree);
        benchmark::ClobberMemory();
    }
    // Items are sprites, so the items rate is 1,000 times the frame rate reported below.
    state.SetItemsProcessed(state.iterations() * kSprites);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawSprites)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
