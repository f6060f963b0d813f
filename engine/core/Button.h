#pragma once

#include <string>

#include "engine/core/BaseButton.h"
#include "engine/core/Theme.h"

namespace engine {

// A flat box with its text centred; the box darkens while pressed and lightens under the
// pointer.
class Button : public BaseButton {
public:
    using BaseButton::BaseButton;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

protected:
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    std::string text_;
    int fontSize_ = Theme::kFontSize;
};

}  // namespace engine
