/*
 * Opens a resizable window with a renderer and a canvas, turns SDL events into input events and
 * draws the scene tree. Drawing uses a fixed size of kCanvasWidth by kCanvasHeight: ApplyScaleMode
 * fits it to the real output and ToCanvas takes mouse positions the other way, so both must follow
 * the same scaleMode_. The scale is set again after a mode change, a fullscreen switch and a size
 * event.
 */
#include "engine/sdl/Window.h"

#include <stdexcept>
#include <string_view>

#include "engine/sdl/CanvasSize.h"

// Last: the X11 headers it brings define short macro names.
#include <SDL_syswm.h>

namespace engine {

namespace {

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

bool ToMouseButton(Uint8 sdlButton, MouseButton& button) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            button = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            button = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            button = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

bool IsOffScreenDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

// An empty result means a window can be tried. A driver named in SDL_VIDEODRIVER ends the check at
// once, even an off-screen one.
std::string Window::DisplayMissing() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked)
        return {};
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return "no display to open a window on (DISPLAY is not set)";
    // A trial start shows which driver SDL picks. SDL counts the starts of a subsystem, so the
    // quit below leaves video running if it was already started elsewhere.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display to open a window on (") + SDL_GetError() + ")";
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offScreen = !driver || IsOffScreenDriver(driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return offScreen ? "no display to open a window on" : std::string();
}

Window::Window(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlFailure("cannot start SDL video");
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kCanvasWidth, kCanvasHeight, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlFailure("cannot open a window");
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlFailure("cannot make a renderer for the window");
    }
    SDL_RendererInfo info;
    // The flag given at creation is a request; the renderer's own flags tell whether it was
    // granted.
    vsync_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    canvas_ = std::make_unique<SdlCanvas>(renderer);
    ApplyScaleMode();
}

// The canvas holds the renderer, which must go before its window, and both before SDL video stops.
Window::~Window() {
    canvas_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::SetFullscreen(bool fullscreen) {
    const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    int width = 0, height = 0;
    // Read before the switch, because afterwards SDL reports the screen's size and the old one
    // could not be restored.
    SDL_GetWindowSize(window_.get(), &width, &height);
    bool took = SDL_SetWindowFullscreen(window_.get(), mode) == 0;
    SDL_Rect screen{};
    // Leaving fullscreen is not checked, and when the display's bounds cannot be read SDL's own
    // answer stands.
    if (took && fullscreen &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &screen) == 0)
        took = TookSize(screen.w, screen.h);
    if (!took && fullscreen) {
        SDL_SetWindowFullscreen(window_.get(), 0);
        // SDL still holds the screen's size it asked for: the window's own size again, so the
        // picture is drawn for it.
        SDL_SetWindowSize(window_.get(), width, height);
    }
    ApplyScaleMode();
    return took;
}

// SDL records the size it asked for at once, also when nothing carries the request out (an X
// display without a window manager); so the display server is asked, giving a window manager
// a moment to act.
bool Window::TookSize(int width, int height) const {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Without an X11 window there is no X server to ask, so SDL's answer is accepted.
    if (!SDL_GetWindowWMInfo(window_.get(), &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // Leaves at the first match; otherwise it blocks the caller for kSizeChecks waits of
    // kSizeCheckDelayMs each.
    for (int check = 0; check < kSizeChecks; ++check) {
        XWindowAttributes attributes;
        // Sends the queued requests and waits until the server has handled them, so the size read
        // next is not an older one.
        XSync(info.info.x11.display, 0);
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) &&
            attributes.width == width && attributes.height == height)
            return true;
        SDL_Delay(kSizeCheckDelayMs);
    }
    return false;
#else
    return width > 0 && height > 0;
#endif
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    ApplyScaleMode();
}

void Window::PollEvents(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, events);
}

void Window::Render(SceneTree& tree) {
    canvas_->BeginFrame(Color(0.0f, 0.0f, 0.0f));
    tree.Draw(*canvas_);
    SDL_RenderPresent(canvas_->GetRenderer());
}

void Window::ApplyScaleMode() {
    SDL_Renderer* renderer = canvas_->GetRenderer();
    if (scaleMode_ == ScaleMode::KeepAspect) {
        // SDL letterboxes and maps mouse events into the logical size by itself.
        SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
        return;
    }
    // Dropping the logical size also resets the scale, so the new scale must be set after it. An
    // output twice as wide as the canvas and equally high gives a scale of 2 by 1.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_RenderSetScale(renderer, static_cast<float>(width) / kCanvasWidth,
                       static_cast<float>(height) / kCanvasHeight);
}

Vector2 Window::ToCanvas(int x, int y) const {
    const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (scaleMode_ == ScaleMode::KeepAspect)
        return point;
    // Stretching has no logical size, so SDL leaves the mouse in window points: scale here.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (width <= 0 || height <= 0)
        return point;
    // In a window twice as wide as the canvas, x = 300 becomes 150, which undoes the stretch set
    // by ApplyScaleMode.
    return {point.x * kCanvasWidth / width, point.y * kCanvasHeight / height};
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    MouseButton button = MouseButton::Left;
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Stretching derives its scale from the output size, so after a resize the old scale
            // would no longer fill the window.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                ApplyScaleMode();
            break;
        case SDL_MOUSEMOTION:
            events.push_back(InputEvent::Motion(ToCanvas(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ToMouseButton(event.button.button, button)) {
                events.push_back(InputEvent::Button(button, event.type == SDL_MOUSEBUTTONDOWN,
                                                    ToCanvas(event.button.x, event.button.y)));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat; the action map wants one press per press.
            if (event.key.repeat)
                break;
            // A key without a name gives an empty string and no event. The name follows the
            // keyboard layout, not the key's place on the board.
            if (const char* name = SDL_GetKeyName(event.key.keysym.sym); name && *name) {
                events.push_back(InputEvent::KeyEvent(name, event.type == SDL_KEYDOWN));
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
