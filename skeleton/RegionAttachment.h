#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect2.h"
#include "engine/core/Texture.h"
#include "engine/core/Vector2.h"
#include "skeleton/Attachment.h"

namespace skeleton {

// A rectangle of a texture drawn as a quad of `size`, centred on `offset` in bone space.
// Without a texture (none bound at load time) the quad is filled with its colour.
class RegionAttachment final : public Attachment {
public:
    RegionAttachment(std::string name, std::string texturePath,
                     std::shared_ptr<const engine::Texture> texture, engine::Rect2 region,
                     engine::Vector2 size, engine::Vector2 offset, engine::Color color);

    const std::string& TexturePath() const { return texturePath_; }
    const engine::Texture* GetTexture() const { return texture_.get(); }
    const engine::Rect2& Region() const { return region_; }
    engine::Vector2 Size() const { return size_; }
    engine::Vector2 Offset() const { return offset_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas, engine::Color tint,
              std::vector<engine::Vertex>& scratch) const override;

private:
    std::string texturePath_;
    std::shared_ptr<const engine::Texture> texture_;
    engine::Rect2 region_;
    engine::Vector2 size_;
    engine::Vector2 offset_;
    engine::Color color_;
    engine::Vector2 corners_[4];
    engine::Vector2 uvs_[4];
};

}  // namespace skeleton
