#pragma once

#include "engine/core/Control.h"
#include "engine/core/Theme.h"

namespace engine {

// A filled box with a border: the background of dialogs and bars. It takes the clicks that
// land on it, so nothing behind it sees them.
class Panel : public Control {
public:
    using Control::Control;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color GetBorderColor() const { return borderColor_; }
    void SetBorderColor(Color color) { borderColor_ = color; }
    // 0: no border.
    float GetBorderWidth() const { return borderWidth_; }
    void SetBorderWidth(float width) { borderWidth_ = width; }

protected:
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    Color color_ = Theme::kPanel;
    Color borderColor_ = Theme::kBorder;
    float borderWidth_ = Theme::kBorderWidth;
};

}  // namespace engine
