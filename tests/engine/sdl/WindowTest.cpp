/*
 * Feeds a Window hand-built SDL events and checks what comes out, then renders through it and
 * reads back the pixels. Events go into SDL's queue, PollEvents turns them into InputEvents or the
 * quit flag, and the tests compare positions, buttons and key names. The scale mode matters in
 * both directions: it maps mouse points from window to canvas, and it decides which part of the
 * window the canvas covers when drawn. Resizing comes before pushing events, since it empties the
 * queue.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/Window.h"

// These run on SDL's dummy video driver (set by the test suite), which has no screen but real
// windows, renderers and event queues.
namespace engine {
namespace {

// Each test gets its own Window, but SDL's event queue is shared by the whole process, so the
// helpers push and drain it in a fixed order.
class WindowEvents : public ::testing::Test {
protected:
    // SDL copies the event into its queue, so the local may go away. A result of 1 means queued, 0
    // means filtered out and a negative value is an error. A failed ASSERT leaves just this
    // helper, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window.GetSdlWindow());
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    void PushButton(Uint8 button, bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window.GetSdlWindow());
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    // Fills the key code but leaves the scancode at zero, so these tests rely on the code alone.
    // SDL marks the repeated presses of a held key with a non-zero repeat.
    void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window.GetSdlWindow());
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        Push(event);
    }
    // Starts from an empty list, so the result holds what this one call delivered.
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> events;
        window.PollEvents(events);
        return events;
    }
    // Changing the size makes SDL queue window events of its own. Polling here lets the Window
    // take them in before the test goes on; the returned input is dropped, so anything pushed
    // before a Resize is lost.
    void Resize(int width, int height) {
        SDL_SetWindowSize(window.GetSdlWindow(), width, height);
        Poll();
    }

    Window window{"test"};
};

// x and y are window pixels; canvas is the same point in the 1050 x 600 canvas.
struct MouseCase {
    std::string name;
    Window::ScaleMode mode;
    int windowWidth;
    int windowHeight;
    int x;
    int y;
    Vector2 canvas;
};

void PrintTo(const MouseCase& c, std::ostream* out) {
    *out << c.name;
}

// WindowEvents already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class WindowMouse : public WindowEvents, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(WindowMouse, MapsWindowPointsOntoTheCanvas) {
    const MouseCase& c = GetParam();
    window.SetScaleMode(c.mode);
    Resize(c.windowWidth, c.windowHeight);
    PushMotion(c.x, c.y);
    PushButton(SDL_BUTTON_LEFT, true, c.x, c.y);
    const std::vector<InputEvent> events = Poll();
    // Must stop the test on failure, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::MouseMotion);
    // In a 2100 x 1800 window, (100, 400) becomes (100 / 2, (400 - 300) / 2) = (50, 50) with the
    // aspect kept, and (100 / 2, 400 / 3) when stretched. The tolerance is for results such as
    // 133.33 that a float can't hold exactly.
    EXPECT_TRUE(events[0].position.IsEqualApprox(c.canvas, 0.01f))
        << events[0].position.x << ", " << events[0].position.y;
    EXPECT_EQ(events[1].type, InputEvent::Type::MouseButton);
    EXPECT_TRUE(events[1].position.IsEqualApprox(c.canvas, 0.01f));
}

// 2100 x 1800 doubles the canvas to 2100 x 1200 with 300 px bars above and below when the
// aspect is kept; stretching scales x by 2 and y by 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMouse,
    ::testing::Values(
        MouseCase{"KeepNative", Window::ScaleMode::KeepAspect, 1050, 600, 10, 20, {10.0f, 20.0f}},
        MouseCase{"KeepLetterboxCentre",
                  Window::ScaleMode::KeepAspect,
                  2100,
                  1800,
                  1050,
                  900,
                  {525.0f, 300.0f}},
        MouseCase{"KeepLetterboxCorner",
                  Window::ScaleMode::KeepAspect,
                  2100,
                  1800,
                  100,
                  400,
                  {50.0f, 50.0f}},
        MouseCase{"StretchNative", Window::ScaleMode::Stretch, 1050, 600, 10, 20, {10.0f, 20.0f}},
        MouseCase{
            "StretchCentre", Window::ScaleMode::Stretch, 2100, 1800, 1050, 900, {525.0f, 300.0f}},
        MouseCase{"StretchCorner",
                  Window::ScaleMode::Stretch,
                  2100,
                  1800,
                  100,
                  400,
                  {50.0f, 400.0f / 3.0f}}),
    [](const auto& info) { return info.param.name; });

// Six events go in and four come out in the same order. The X1 press and the repeated W vanish, so
// events[2] is the first W press and events[3] the Escape release.
TEST_F(WindowEvents, ButtonsAndKeysBecomeInputEvents) {
    PushButton(SDL_BUTTON_RIGHT, true, 5, 5);
    PushButton(SDL_BUTTON_MIDDLE, false, 5, 5);
    PushButton(SDL_BUTTON_X1, true, 5, 5);
    PushKey(SDLK_w, true);
    PushKey(SDLK_w, true, true);
    PushKey(SDLK_ESCAPE, false);
    const std::vector<InputEvent> events = Poll();
    ASSERT_EQ(events.size(), 4u) << "extra buttons and key repeats are dropped";
    EXPECT_EQ(events[0].button, MouseButton::Right);
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(events[1].button, MouseButton::Middle);
    EXPECT_FALSE(events[1].down);
    EXPECT_EQ(events[2].type, InputEvent::Type::Key);
    // The key code is the lower-case letter, but the name that arrives is upper case.
    EXPECT_EQ(events[2].key, "W");
    EXPECT_TRUE(events[2].down);
    EXPECT_EQ(events[3].key, "Escape");
    EXPECT_FALSE(events[3].down);
    EXPECT_FALSE(window.IsQuitRequested());
}

TEST_F(WindowEvents, CloseRequestSetsTheQuitFlag) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The poll has to run first, as it is what reads SDL_QUIT and sets the flag. The request isn't
    // passed on as input.
    EXPECT_TRUE(Poll().empty());
    EXPECT_TRUE(window.IsQuitRequested());
}

TEST_F(WindowEvents, ModesSwitchBothWays) {
    EXPECT_EQ(window.GetScaleMode(), Window::ScaleMode::KeepAspect);
    window.SetScaleMode(Window::ScaleMode::Stretch);
    EXPECT_EQ(window.GetScaleMode(), Window::ScaleMode::Stretch);
    EXPECT_FALSE(window.IsFullscreen());
    window.SetFullscreen(true);
    EXPECT_TRUE(window.IsFullscreen());
    window.SetFullscreen(false);
    EXPECT_FALSE(window.IsFullscreen());
}

// Paints the whole 1050 x 600 canvas red, so a pixel that isn't red lies outside the area the
// canvas was mapped to.
class FullCanvas : public Node2D {
public:
    void Draw(Canvas& canvas, const Transform2D&) override {
        canvas.DrawRect({0.0f, 0.0f, 1050.0f, 600.0f}, Color(1.0f, 0.0f, 0.0f), true, 0.0f);
    }
};

// The dummy driver's renderer is SDL's software one, drawing straight into the window surface.
SDL_Color WindowPixel(SDL_Window* window, int x, int y) {
    // The surface belongs to the window and must not be freed. SDL invalidates it on a resize, so
    // it is fetched anew on each call.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // pitch is the length of a row in bytes and may exceed width times pixel size, so rows are
    // stepped by pitch.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_Color c{};
    // Decodes through the surface's own format, so the channel order of the window doesn't matter.
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

struct FillCase {
    std::string name;
    Window::ScaleMode mode;
    std::vector<std::pair<SDL_Point, bool>> probes;  // output pixel, whether the canvas covers it
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowFill : public WindowEvents, public ::testing::WithParamInterface<FillCase> {};

TEST_P(WindowFill, CanvasCoversTheWindowAsTheModeSays) {
    const FillCase& c = GetParam();
    SceneTree tree;
    auto scene = std::make_unique<Node>("Scene");
    scene->CreateChild<FullCanvas>();
    tree.SetCurrentSceneNow(std::move(scene));
    window.SetScaleMode(c.mode);
    Resize(2100, 1800);
    window.Render(tree);
    for (const auto& [point, covered] : c.probes) {
        const SDL_Color pixel = WindowPixel(window.GetSdlWindow(), point.x, point.y);
        // Red separates canvas from bar. Green must be 0 in both, which a white or grey pixel
        // would fail.
        EXPECT_EQ(pixel.r, covered ? 255 : 0) << "at (" << point.x << ", " << point.y << ")";
        EXPECT_EQ(pixel.g, 0);
    }
}

// With the aspect kept, the scale is the smaller of 2100 / 1050 = 2 and 1800 / 600 = 3, so the
// canvas fills rows 300 to 1499. Rows 299 and 301 probe both sides of the upper edge, and 1497 the
// inside of the lower one. Stretched, the canvas reaches all edges, so points near two opposite
// corners are red.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFill,
    ::testing::Values(FillCase{"KeepAspectLetterboxes",
                               Window::ScaleMode::KeepAspect,
                               {{{1050, 100}, false},
                                {{1050, 299}, false},
                                {{1050, 301}, true},
                                {{2, 1497}, true},
                                {{1050, 1600}, false}}},
                      FillCase{"StretchFills",
                               Window::ScaleMode::Stretch,
                               {{{1050, 100}, true}, {{2, 2}, true}, {{2097, 1797}, true}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
