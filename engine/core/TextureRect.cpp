/*
 * Works out where the picture lands from the stretch mode, in local coordinates, then draws the
 * whole texture there with the flips applied.
 */
#include "engine/core/TextureRect.h"

#include <algorithm>

namespace engine {

TextureRect::TextureRect() : TextureRect(std::string{}) {}

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
    SetMouseFilter(MouseFilter::Ignore);
}

Rect2 TextureRect::GetDrawRect() const {
    const Vector2 size = GetSize();
    const Vector2 picture = texture_ ? texture_->Size().ToVector2() : Vector2{};
    switch (stretchMode_) {
        case StretchMode::Keep:
            return {{}, picture};
        case StretchMode::KeepCentered:
            // A picture larger than the control overhangs equally on both sides: 100 wide in 60
            // starts at -20.
            return {(size - picture) * 0.5f, picture};
        case StretchMode::KeepAspectCentered: {
            if (picture.x <= 0.0f || picture.y <= 0.0f) return {};
            // The smaller ratio fits both axes: a 50x50 picture in 200x100 takes min(4, 2) = 2, so
            // it is drawn 100x100 at x 50.
            const float scale = std::min(size.x / picture.x, size.y / picture.y);
            return {(size - picture * scale) * 0.5f, picture * scale};
        }
        case StretchMode::Scale:
            break;
    }
    return {{}, size};
}

void TextureRect::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    if (!texture_) return;
    canvas.DrawTextureRect(*texture_, Rect2({}, texture_->Size().ToVector2()),
                           toCanvas.XformRect(GetDrawRect()), GetDrawModulate(), flipH_, flipV_);
}

}  // namespace engine
