/*
 * Draws a rectangle of a texture as a tinted quad. The constructor turns size and offset into four
 * corners, and the region into matching texture coordinates; Draw then transforms the corners and
 * submits two triangles.
 */
#include "skeleton/RegionAttachment.h"

#include <utility>

namespace skeleton {

namespace {
// Both triangles share the diagonal from corner 0 to corner 2, so corners_ and uvs_ must keep the
// same order around the quad.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}

RegionAttachment::RegionAttachment(std::string name, std::string texturePath,
                                   std::shared_ptr<const engine::Texture> texture,
                                   engine::Rect2 region, engine::Vector2 size,
                                   engine::Vector2 offset, engine::Color color)
    : Attachment(std::move(name)),
      texturePath_(std::move(texturePath)),
      texture_(std::move(texture)),
      region_(region),
      size_(size),
      offset_(offset),
      color_(color) {
    // A size of 40 by 20 with offset (5, 0) spans x from -15 to 25 and y from -10 to 10.
    const engine::Vector2 half = size_ * 0.5f;
    corners_[0] = offset_ + engine::Vector2{-half.x, -half.y};
    corners_[1] = offset_ + engine::Vector2{half.x, -half.y};
    corners_[2] = offset_ + engine::Vector2{half.x, half.y};
    corners_[3] = offset_ + engine::Vector2{-half.x, half.y};
    // Dividing by the texture size makes the coordinates fractions: x from 64 to 128 in a 256 wide
    // texture becomes 0.25 to 0.5. The size test keeps the division from hitting zero.
    if (texture_ && texture_->Size().x > 0 && texture_->Size().y > 0) {
        const engine::Vector2 textureSize = texture_->Size().ToVector2();
        const engine::Vector2 lo = region_.position;
        const engine::Vector2 hi = region_.End();
        uvs_[0] = {lo.x / textureSize.x, lo.y / textureSize.y};
        uvs_[1] = {hi.x / textureSize.x, lo.y / textureSize.y};
        uvs_[2] = {hi.x / textureSize.x, hi.y / textureSize.y};
        uvs_[3] = {lo.x / textureSize.x, hi.y / textureSize.y};
    }
}

void RegionAttachment::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                            engine::Color tint, std::vector<engine::Vertex>& scratch) const {
    scratch.resize(4);
    const engine::Color color = tint * color_;
    for (int i = 0; i < 4; ++i) {
        scratch[i] = {toCanvas.Xform(corners_[i]), color, uvs_[i]};
    }
    canvas.DrawTriangles(texture_.get(), scratch, kQuadIndices);
}

}  // namespace skeleton
