#pragma once

#include <memory>

#include "engine/core/FillMode.h"
#include "engine/core/Range.h"
#include "engine/core/Texture.h"

namespace engine {

// A bar drawn with pictures: the under texture over the whole rectangle, then the part of the
// progress texture that the value fills, both stretched to the rectangle, which is at least
// as large as the textures. Without a progress texture the fill is a flat colour. Any value
// between the bounds (step 0); it ignores the mouse by default.
class TextureProgressBar : public Range {
public:
    TextureProgressBar();
    explicit TextureProgressBar(std::string name);

    const std::shared_ptr<const Texture>& GetTextureUnder() const { return under_; }
    void SetTextureUnder(std::shared_ptr<const Texture> texture);
    const std::shared_ptr<const Texture>& GetTextureProgress() const { return progress_; }
    void SetTextureProgress(std::shared_ptr<const Texture> texture);
    FillMode GetFillMode() const { return fillMode_; }
    void SetFillMode(FillMode mode) { fillMode_ = mode; }

protected:
    Vector2 GetContentMinimumSize() const override;
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    std::shared_ptr<const Texture> under_;
    std::shared_ptr<const Texture> progress_;
    FillMode fillMode_ = FillMode::LeftToRight;
};

}  // namespace engine
