#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"

#include <memory>

#include "engine/core/Button.h"

namespace {

constexpr engine::Vector2 kMinimumSize{160.0f, 40.0f};
constexpr int kFontSize = 18;

}  // namespace

engine::BaseButton* LabelledButton(engine::Node& parent, std::string name, std::string text) {
    auto button = std::make_unique<engine::Button>(std::move(name));
    button->SetText(std::move(text));
    button->SetFontSize(kFontSize);
    button->SetCustomMinimumSize(kMinimumSize);
    return parent.AddChild(std::move(button));
}
