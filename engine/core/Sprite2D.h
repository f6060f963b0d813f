#pragma once

#include <memory>
#include <optional>

#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/Texture.h"

namespace engine {

// Draws a texture, or a region of it, as two triangles through the node's transform, so
// rotation and negative scale turn and mirror it. By default it is centred on the node's
// position; the offset moves it in local pixels before the transform applies.
class Sprite2D : public Node2D {
public:
    using Node2D::Node2D;

    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    // Part of the texture in texture pixels; the whole texture when unset.
    void SetRegion(std::optional<Rect2> region) { region_ = region; }
    const std::optional<Rect2>& GetRegion() const { return region_; }
    void SetCentered(bool centered) { centered_ = centered; }
    bool IsCentered() const { return centered_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    Vector2 GetOffset() const { return offset_; }
    void SetFlipH(bool flip) { flipH_ = flip; }
    bool IsFlippedH() const { return flipH_; }
    void SetFlipV(bool flip) { flipV_ = flip; }
    bool IsFlippedV() const { return flipV_; }

    void Draw(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    std::shared_ptr<const Texture> texture_;
    std::optional<Rect2> region_;
    Vector2 offset_;
    bool centered_ = true;
    bool flipH_ = false;
    bool flipV_ = false;
};

}  // namespace engine
