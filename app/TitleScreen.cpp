/*
 * Paints a title page on every draw, a canvas-sized background under two centred lines of text,
 * and quits the tree once Escape is pressed.
 */
#include "app/TitleScreen.h"

#include <string_view>

#include "engine/core/SceneTree.h"
#include "engine/sdl/CanvasSize.h"

namespace app {

namespace {

constexpr engine::Color kBackground{0.22f, 0.47f, 0.2f};
constexpr engine::Color kTitleColor{1.0f, 0.93f, 0.55f};
constexpr engine::Color kHintColor{0.92f, 0.92f, 0.92f};

// `centerY` is the middle of the line: a text 40 high centred at 240 starts at 220. Only its
// top-left corner goes through `toCanvas`, so the font size stays as given.
void DrawCentered(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                  std::string_view text, int fontSize, float centerY, engine::Color color) {
    const engine::Vector2 size = canvas.MeasureText(text, fontSize);
    const engine::Vector2 topLeft{(engine::kCanvasWidth - size.x) * 0.5f, centerY - size.y * 0.5f};
    canvas.DrawText(text, toCanvas.Xform(topLeft), fontSize, color);
}

}  // namespace

void TitleScreen::Process(double /*delta*/) {
    if (GetTree()->GetInput().IsKeyPressed("Escape")) GetTree()->Quit();
}

void TitleScreen::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const engine::Vector2 canvasSize{static_cast<float>(engine::kCanvasWidth),
                                     static_cast<float>(engine::kCanvasHeight)};
    // Drawn before the texts, or it would cover them. It takes only the origin from the transform.
    canvas.DrawRect({toCanvas.origin, canvasSize}, kBackground, true, 0.0f);
    DrawCentered(canvas, toCanvas, "Lane Defence", 72, 240.0f, kTitleColor);
    DrawCentered(canvas, toCanvas, "Press Esc to quit", 24, 360.0f, kHintColor);
}

}  // namespace app
