#pragma once

#include <string>

#include "engine/core/Control.h"
#include "engine/core/Theme.h"

namespace engine {

// One line of text placed inside its rectangle by the alignments. It ignores the mouse by
// default. Its minimum size is only the custom one: the core has no font metrics.
class Label : public Control {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Center, Bottom };

    Label();
    explicit Label(std::string name);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Color GetFontColor() const { return fontColor_; }
    void SetFontColor(Color color) { fontColor_ = color; }
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    void SetHorizontalAlignment(HorizontalAlignment alignment) { horizontal_ = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetVerticalAlignment(VerticalAlignment alignment) { vertical_ = alignment; }

protected:
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    std::string text_;
    int fontSize_ = Theme::kFontSize;
    Color fontColor_ = Theme::kText;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
};

}  // namespace engine
