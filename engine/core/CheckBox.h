#pragma once

#include <string>

#include "engine/core/BaseButton.h"
#include "engine/core/Theme.h"

namespace engine {

// A toggle button drawn as a small square, filled while pressed, followed by its text.
class CheckBox : public BaseButton {
public:
    CheckBox();
    explicit CheckBox(std::string name);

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
