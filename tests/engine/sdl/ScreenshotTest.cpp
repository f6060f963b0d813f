/*
 * Renders small scenes into a Screenshot and checks the pixels, the PNG written from them and the
 * texture loaded back from that PNG. Files live in a folder made for the test and removed after
 * it. Failures must show as a false or null result together with a message that names the file.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/SceneTree.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTextureLoader.h"
#include "tests/engine/sdl/RenderTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ScreenshotFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart when several tests run at once in
        // separate processes.
        folder = fs::path(::testing::TempDir()) /
                 ("ld-screenshot-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The box covers x 20 to 119 and y 30 to 79, since 20 + 100 = 120 and 30 + 50 = 80 are the
    // first pixels outside it.
    std::unique_ptr<Node> BoxScene() {
        auto scene = std::make_unique<Node>("Scene");
        scene->CreateChild<ColorBox>(Vector2{100.0f, 50.0f}, Color(0.0f, 1.0f, 0.0f))
            ->SetPosition({20.0f, 30.0f});
        return scene;
    }

    fs::path folder;
};

TEST_F(ScreenshotFiles, SavedPngHoldsTheCanvasAndLoadsBackAsATexture) {
    SceneTree tree;
    tree.SetCurrentSceneNow(BoxScene());
    Screenshot shot;
    shot.Render(tree);
    const std::string path = (folder / "shot.png").string();
    std::string error;
    ASSERT_TRUE(shot.SavePng(path, error)) << error;

    SurfacePtr saved(IMG_Load(path.c_str()));
    ASSERT_TRUE(saved) << IMG_GetError();
    EXPECT_EQ(saved->w, 1050);
    EXPECT_EQ(saved->h, 600);

    // The load above checks the file by itself; this one goes through the engine's loader and onto
    // a second canvas, so the probes cover the whole round trip.
    std::shared_ptr<Texture> texture = SdlTextureLoader().Load(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Path(), path);
    EXPECT_EQ(texture->Size(), Vector2i(1050, 600));
    Screenshot copy;
    copy.GetCanvas().DrawTextureRect(*texture, {0, 0, 1050, 600}, {0, 0, 1050, 600}, Color(), false,
                                     false);
    EXPECT_EQ(copy.GetPixel(25, 35), kGreen);
    EXPECT_EQ(copy.GetPixel(119, 79), kGreen);
    EXPECT_EQ(copy.GetPixel(120, 35), kBlack);
    EXPECT_EQ(copy.GetPixel(25, 80), kBlack);
}

TEST_F(ScreenshotFiles, UnwritablePathIsAnErrorNamingTheFile) {
    Screenshot shot;
    // The folder "missing" is not created, so the file cannot be opened for writing.
    const std::string path = (folder / "missing" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(shot.SavePng(path, error));
    EXPECT_TRUE(error.starts_with("cannot write screenshot '" + path + "'")) << error;
}

TEST_F(ScreenshotFiles, LoaderRefusesMissingAndBrokenFilesWithOneLine) {
    const std::string broken = (folder / "broken.png").string();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the loader reads it.
    std::ofstream(broken) << "not a picture";
    for (const std::string& path : {(folder / "none.png").string(), broken}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(SdlTextureLoader().Load(path), nullptr);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(err.starts_with("cannot load image '" + path + "': ")) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST(Screenshot, EachRenderStartsFromBlack) {
    SceneTree tree;
    auto scene = std::make_unique<Node>("Scene");
    auto* box = scene->CreateChild<ColorBox>(Vector2{10.0f, 10.0f}, Color(1.0f, 0.0f, 0.0f));
    tree.SetCurrentSceneNow(std::move(scene));
    Screenshot shot;
    shot.Render(tree);
    EXPECT_EQ(shot.GetPixel(5, 5), kRed);
    // The tree owns the box, and the plain pointer stays good while the scene lives. With the box
    // hidden, red at (5, 5) could only be left over from the first render.
    box->Hide();
    shot.Render(tree);
    EXPECT_EQ(shot.GetPixel(5, 5), kBlack);
    EXPECT_EQ(shot.GetPixel(-1, 5), (SDL_Color{0, 0, 0, 0})) << "outside the picture";
}

}  // namespace
}  // namespace engine
