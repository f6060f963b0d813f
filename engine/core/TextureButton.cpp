/*
 * Picks one picture from the button's draw mode and stretches the whole of it over the control's
 * rectangle, while the normal picture alone sets the minimum size.
 */
#include "engine/core/TextureButton.h"

namespace engine {

namespace {

// The result is borrowed: the shared pointer it came from still owns the texture.
const Texture* FirstOf(const std::shared_ptr<const Texture>& preferred,
                       const std::shared_ptr<const Texture>& fallback) {
    return preferred ? preferred.get() : fallback.get();
}

}  // namespace

void TextureButton::SetTextureNormal(std::shared_ptr<const Texture> texture) {
    normal_ = std::move(texture);
    // The other setters skip this because their pictures never affect the minimum size.
    MinimumSizeChanged();
}

const Texture* TextureButton::GetCurrentTexture() const {
    switch (GetDrawMode()) {
        case DrawMode::Disabled:
            return FirstOf(disabled_, normal_);
        case DrawMode::Pressed:
            return pressed_ ? pressed_.get() : FirstOf(hover_, normal_);
        case DrawMode::Hover:
            return FirstOf(hover_, normal_);
        case DrawMode::Normal:
            break;
    }
    return normal_.get();
}

Vector2 TextureButton::GetContentMinimumSize() const {
    return normal_ ? normal_->Size().ToVector2() : Vector2{};
}

void TextureButton::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Texture* texture = GetCurrentTexture();
    if (!texture) return;
    const Rect2 source({}, texture->Size().ToVector2());
    // XformRect yields the upright box around the transformed corners, so a rotated button is
    // drawn unrotated inside that box.
    canvas.DrawTextureRect(*texture, source, toCanvas.XformRect(Rect2({}, GetSize())),
                           GetDrawModulate(), false, false);
}

}  // namespace engine
