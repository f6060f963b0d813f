#include "game/GUI/Button/LockMark/LockMark.h"

namespace {

constexpr engine::Color kLockedTint{0.45f, 0.45f, 0.45f};
constexpr engine::Color kBodyColor{0.85f, 0.7f, 0.25f};
constexpr engine::Color kEdgeColor{0.25f, 0.18f, 0.05f};
constexpr engine::Color kShackleColor{0.95f, 0.9f, 0.7f};
constexpr float kMargin = 4.0f;
// Of the mark's height: where the body starts, and the shackle's thickness.
constexpr float kBodyTop = 0.45f;
constexpr float kShackleWidth = 3.0f;

}  // namespace

LockMark* LockMark::Add(engine::BaseButton& button, std::string hint) {
    return button.CreateChild<LockMark>(button, std::move(hint));
}

LockMark::LockMark(engine::BaseButton& button, std::string hint)
    : engine::Control("LockMark"), button_(button), hint_(std::move(hint)) {
    SetMouseFilter(MouseFilter::Ignore);
    // Over the button's top-right corner, clear of a label centred on it.
    SetRect({{button.GetSize().x - kSize.x * 0.5f - kMargin, -kSize.y * 0.5f}, kSize});
    Hide();
}

void LockMark::SetLocked(bool locked) {
    locked_ = locked;
    button_.SetDisabled(locked);
    // The whole choice dims, its label too; the padlock draws unmodulated, so it stands out.
    button_.SetModulate(locked ? kLockedTint : engine::Color{1.0f, 1.0f, 1.0f});
    SetVisible(locked);
}

void LockMark::DrawControl(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const engine::Rect2 mark = toCanvas.XformRect({{}, GetSize()});
    const float bodyTop = mark.position.y + mark.size.y * kBodyTop;
    const engine::Rect2 body{{mark.position.x, bodyTop}, {mark.size.x, mark.End().y - bodyTop}};
    const float left = mark.position.x + mark.size.x * 0.25f;
    const float right = mark.End().x - mark.size.x * 0.25f;
    const float top = mark.position.y + kShackleWidth * 0.5f;
    canvas.DrawLine({left, bodyTop}, {left, top}, kShackleColor, kShackleWidth);
    canvas.DrawLine({left, top}, {right, top}, kShackleColor, kShackleWidth);
    canvas.DrawLine({right, top}, {right, bodyTop}, kShackleColor, kShackleWidth);
    canvas.DrawRect(body, kBodyColor, true, 0.0f);
    canvas.DrawRect(body, kEdgeColor, false, 2.0f);
}
