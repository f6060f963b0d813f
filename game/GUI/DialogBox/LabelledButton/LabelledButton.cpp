/*
 * Makes a MainButton with the shared font and minimum size and hands its ownership to the parent.
 */
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"

#include <memory>

#include "game/GUI/Button/MainButton/MainButton.h"

namespace {

constexpr engine::Vector2 kMinimumSize{160.0f, 40.0f};
constexpr int kFontSize = 18;

}  // namespace

engine::BaseButton* LabelledButton(engine::Node& parent, std::string name, std::string text) {
    auto button = std::make_unique<MainButton>(std::move(name));
    // Must be set before the button enters the tree, because MainButton copies it to the label in
    // Ready.
    button->text = std::move(text);
    button->GetTextLabel()->SetFontSize(kFontSize);
    button->SetCustomMinimumSize(kMinimumSize);
    return parent.AddChild(std::move(button));
}
