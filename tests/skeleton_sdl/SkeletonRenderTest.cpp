#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/sdl/Screenshot.h"
#include "skeleton/SkeletonLoader.h"
#include "skeleton/SkeletonSprite.h"

namespace {

// Draws the generated example skeleton with the software renderer, as a headless run does.
class SkeletonRender : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = skeleton::SkeletonLoader::LoadFile(
            LD_BINARY_DIR "/data/Assets/Skeleton/Example/Example.json");
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        auto scene = std::make_unique<engine::Node>("Scene");
        sprite = scene->CreateChild<skeleton::SkeletonSprite>();
        sprite->SetAutoAdvance(false);
        sprite->SetSkeletonData(loaded.data);
        sprite->SetPosition({525, 420});
        sprite->SetScale({3, 3});
        skeleton::Skin skin = skeleton::SkeletonSprite::NewSkin("Current");
        skin.AddSkin(*sprite->FindSkin("Body"));
        sprite->SetSkin(skin);
        tree.SetCurrentSceneNow(std::move(scene));
    }

    // Every pixel of the frame with the one-shot "Attack" clip held at `time`.
    std::vector<SDL_Color> DrawAttackAt(float time) {
        sprite->GetAnimationState()->SetAnimation(0, "Attack", false)->SetTrackTime(time);
        sprite->Advance(0.0);
        shot.Render(tree);
        std::vector<SDL_Color> pixels;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 1050; ++x) pixels.push_back(shot.GetPixel(x, y));
        }
        return pixels;
    }

    static bool Same(SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    engine::SceneTree tree;
    engine::Screenshot shot;
    skeleton::SkeletonSprite* sprite = nullptr;
};

TEST_F(SkeletonRender, RaisedArmChangesPixelsOnlyAroundTheArm) {
    const std::vector<SDL_Color> rest = DrawAttackAt(0.0f);
    const std::vector<SDL_Color> raised = DrawAttackAt(0.2f);

    int changed = 0;
    int minX = 1050, maxX = -1, minY = 600, maxY = -1;
    for (int i = 0; i < 1050 * 600; ++i) {
        if (Same(rest[i], raised[i])) continue;
        ++changed;
        const int x = i % 1050, y = i / 1050;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The front arm hangs from (12, -52) in skeleton space: around (561, 264) on the canvas.
    EXPECT_GT(changed, 200);
    EXPECT_GT(minX, 450);
    EXPECT_LT(maxX, 700);
    EXPECT_GT(minY, 150);
    EXPECT_LT(maxY, 420);
    // Something is drawn at all, and the still body is the same in both poses.
    const int bodyCentre = (420 - 3 * 31) * 1050 + 525 - 20;
    EXPECT_TRUE(Same(rest[bodyCentre], raised[bodyCentre]));
    EXPECT_FALSE(Same(rest[bodyCentre], SDL_Color{0, 0, 0, 255}));
}

}  // namespace
