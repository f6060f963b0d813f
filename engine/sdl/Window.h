#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/InputEvent.h"
#include "engine/core/SceneTree.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlDeleter.h"

namespace engine {

// The game's window: it shows the 1050 x 600 canvas scaled to the window, either keeping the
// aspect ratio (letterbox bars) or stretched to fill, windowed or full screen. Device events
// come out as InputEvents whose mouse positions are in canvas pixels under either scaling.
class Window {
public:
    enum class ScaleMode { KeepAspect, Stretch };

    // Why no window can be shown (no display, or only SDL's off-screen drivers, which nobody
    // asked for through SDL_VIDEODRIVER); empty when one can.
    static std::string DisplayMissing();

    // Opens a resizable window with a vsynced renderer; throws std::runtime_error on failure.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when the window did not take full screen: it is then windowed again.
    bool SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void SetScaleMode(ScaleMode mode);
    ScaleMode GetScaleMode() const { return scaleMode_; }
    bool HasVsync() const { return vsync_; }

    // Appends the events waiting since the last call; closing the window sets the quit flag.
    void PollEvents(std::vector<InputEvent>& events);
    bool IsQuitRequested() const { return quitRequested_; }

    // Clears, draws the tree and shows the frame.
    void Render(SceneTree& tree);
    SdlCanvas& GetCanvas() { return *canvas_; }
    SDL_Window* GetSdlWindow() const { return window_.get(); }

private:
    // How long a window manager gets to carry out full screen: checks, and the wait between.
    static constexpr int kSizeChecks = 10;
    static constexpr Uint32 kSizeCheckDelayMs = 50;

    bool TookSize(int width, int height) const;
    void ApplyScaleMode();
    Vector2 ToCanvas(int x, int y) const;
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

    WindowPtr window_;
    std::unique_ptr<SdlCanvas> canvas_;
    ScaleMode scaleMode_ = ScaleMode::KeepAspect;
    bool vsync_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
