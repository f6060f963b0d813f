/*
 * Builds a framed panel from the given size: a title across the top and a column below it that
 * takes the dialog's controls. The layout is worked out once, in the constructor.
 */
#include "game/GUI/DialogBox/DialogPanel/DialogPanel.h"

namespace {

constexpr engine::Color kBackground{0.16f, 0.2f, 0.13f, 0.96f};
constexpr engine::Color kBorder{0.62f, 0.52f, 0.3f};
constexpr engine::Color kTitleColor{1.0f, 0.9f, 0.55f};
constexpr float kBorderWidth = 4.0f;
constexpr float kSeparation = 10.0f;

}  // namespace

DialogPanel::DialogPanel(std::string name, std::string title, engine::Vector2 size)
    : engine::Panel(std::move(name)) {
    // Moving back by half the size centres the panel: one of 420 by 260 starts at (-210, -130).
    SetRect({size * -0.5f, size});
    SetColor(kBackground);
    SetBorderColor(kBorder);
    SetBorderWidth(kBorderWidth);

    auto* heading = CreateChild<engine::Label>("TitleLabel");
    heading->SetText(std::move(title));
    heading->SetFontSize(kTitleFontSize);
    heading->SetFontColor(kTitleColor);
    heading->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    heading->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    heading->SetRect({{0.0f, kMargin * 0.5f}, {size.x, kTitleHeight}});

    body_ = CreateChild<engine::VBoxContainer>("Body");
    body_->SetSeparation(kSeparation);
    // The title ends at 12 + 48 = 60, so a 420 by 260 panel has a body of 372 by 176 at (24, 60).
    const float top = kMargin * 0.5f + kTitleHeight;
    body_->SetRect({{kMargin, top}, {size.x - 2.0f * kMargin, size.y - top - kMargin}});
}

engine::Label* DialogPanel::AddText(std::string name, std::string text) {
    auto* label = body_->CreateChild<engine::Label>(std::move(name));
    label->SetText(std::move(text));
    label->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    label->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    // Only the height is fixed; the column decides the width.
    label->SetCustomMinimumSize({0.0f, kRowHeight});
    return label;
}
