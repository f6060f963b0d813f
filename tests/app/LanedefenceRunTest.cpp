#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlDeleter.h"
#include "tests/app/TestFolder.h"

// Starts the real program, as a person or a script would.
namespace app {
namespace {

struct Outcome {
    int status = -1;
    std::string errors;
};

class LanedefenceRun : public ::testing::Test {
protected:
    Outcome Run(const std::string& args) {
        const std::string errFile = folder.Path("stderr.txt");
        const std::string command =
            std::string(LD_BINARY_DIR "/app/lanedefence ") + args + " > /dev/null 2> " + errFile;
        const int raw = std::system(command.c_str());
        Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errFile);
        std::ostringstream text;
        text << in.rdbuf();
        outcome.errors = text.str();
        return outcome;
    }

    TestFolder folder;
};

SDL_Color PixelOf(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST_F(LanedefenceRun, HeadlessScreenshotShowsTheTitle) {
    const std::string shot = folder.Path("out.png");
    const Outcome outcome = Run("--headless --frames 60 --scene Scene/Title/Title --screenshot " + shot);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");

    engine::SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 1050);
    EXPECT_EQ(picture->h, 600);
    const SDL_Color background = PixelOf(picture.get(), 5, 5);
    EXPECT_EQ(background.r, 56);
    EXPECT_EQ(background.g, 120);
    EXPECT_EQ(background.b, 51);
    int titlePixels = 0;
    for (int x = 200; x < 850; ++x) {
        const SDL_Color c = PixelOf(picture.get(), x, 240);
        titlePixels += c.r > 200 && c.g > 200;
    }
    EXPECT_GT(titlePixels, 20) << "the title is written across the middle";
}

TEST_F(LanedefenceRun, BadLinesExitWithStatusTwoAndOneLine) {
    const struct {
        std::string args;
        std::string error;
    } cases[] = {
        {"--headless --scene NoSuchScene", "lanedefence: unknown scene 'NoSuchScene'\n"},
        {"--headless --frames 0",
         "lanedefence: --frames expects a whole number of at least 1, "
         "got '0'\n"},
        {"--bogus", "lanedefence: unknown option '--bogus'\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 2) << c.args;
        EXPECT_EQ(outcome.errors, c.error) << c.args;
    }
}

}  // namespace
}  // namespace app
