#pragma once

#include <memory>

#include "engine/core/Control.h"
#include "engine/core/Texture.h"

namespace engine {

// Draws a picture in its rectangle. Its size comes from the layout (the texture does not set a
// minimum); it ignores the mouse by default.
class TextureRect : public Control {
public:
    // Scale: stretched over the rectangle. Keep: at its own size at the top-left.
    // KeepCentered: at its own size in the middle. KeepAspectCentered: as large as fits
    // without distortion, in the middle.
    enum class StretchMode { Scale, Keep, KeepCentered, KeepAspectCentered };

    TextureRect();
    explicit TextureRect(std::string name);

    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    StretchMode GetStretchMode() const { return stretchMode_; }
    void SetStretchMode(StretchMode mode) { stretchMode_ = mode; }
    bool IsFlippedH() const { return flipH_; }
    void SetFlipH(bool flip) { flipH_ = flip; }
    bool IsFlippedV() const { return flipV_; }
    void SetFlipV(bool flip) { flipV_ = flip; }
    // Where the picture lands, in local coordinates.
    Rect2 GetDrawRect() const;

protected:
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    std::shared_ptr<const Texture> texture_;
    StretchMode stretchMode_ = StretchMode::Scale;
    bool flipH_ = false;
    bool flipV_ = false;
};

}  // namespace engine
