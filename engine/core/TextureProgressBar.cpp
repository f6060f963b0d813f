/*
 * Draws the under picture, then a filled part on top whose extent follows the range's ratio. Both
 * layers land in the same transformed box, so they stay aligned at any size. Changing either
 * picture announces a new minimum size, since that is computed from both.
 */
#include "engine/core/TextureProgressBar.h"

#include <algorithm>

#include "engine/core/Theme.h"

namespace engine {

namespace {

Vector2 SizeOf(const std::shared_ptr<const Texture>& texture) {
    return texture ? texture->Size().ToVector2() : Vector2{};
}

}  // namespace

TextureProgressBar::TextureProgressBar() : TextureProgressBar(std::string{}) {}

TextureProgressBar::TextureProgressBar(std::string name) : Range(std::move(name)) {
    SetStep(0.0);
    SetMouseFilter(MouseFilter::Ignore);
}

void TextureProgressBar::SetTextureUnder(std::shared_ptr<const Texture> texture) {
    under_ = std::move(texture);
    MinimumSizeChanged();
}

void TextureProgressBar::SetTextureProgress(std::shared_ptr<const Texture> texture) {
    progress_ = std::move(texture);
    MinimumSizeChanged();
}

Vector2 TextureProgressBar::GetContentMinimumSize() const {
    const Vector2 under = SizeOf(under_);
    const Vector2 progress = SizeOf(progress_);
    // Taken per axis: 100x10 and 80x20 pictures give 100x20.
    return {std::max(under.x, progress.x), std::max(under.y, progress.y)};
}

void TextureProgressBar::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const Rect2 box = toCanvas.XformRect(Rect2({}, GetSize()));
    const auto ratio = static_cast<float>(GetRatio());
    if (under_) {
        canvas.DrawTextureRect(*under_, Rect2({}, SizeOf(under_)), box, tint, false, false);
    }
    // The under picture is already drawn, so an empty bar still shows its background.
    if (ratio <= 0.0f) return;
    if (!progress_) {
        canvas.DrawRect(FillRect(box, ratio, fillMode_), Theme::kFill * tint, true, 0.0f);
        return;
    }
    // Cutting source and box by the same ratio uncovers the picture as the value grows instead of
    // squeezing all of it into the filled part.
    const Rect2 source = FillRect(Rect2({}, SizeOf(progress_)), ratio, fillMode_);
    canvas.DrawTextureRect(*progress_, source, FillRect(box, ratio, fillMode_), tint, false, false);
}

}  // namespace engine
