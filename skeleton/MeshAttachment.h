#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "skeleton/Attachment.h"

namespace skeleton {

// Coloured triangles with a colour per corner: the generated art of every skeleton (shapes,
// gradients, outlines and shadows already cut into triangles), drawn in one call.
class MeshAttachment final : public Attachment {
public:
    // Every index addresses a vertex; the loader checks that before building one.
    MeshAttachment(std::string name, std::vector<engine::Vector2> vertices,
                   std::vector<engine::Color> colors, std::vector<int> triangles);

    const std::vector<engine::Vector2>& Vertices() const { return vertices_; }
    const std::vector<engine::Color>& Colors() const { return colors_; }
    const std::vector<int>& Triangles() const { return triangles_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas, engine::Color tint,
              std::vector<engine::Vertex>& scratch) const override;

private:
    std::vector<engine::Vector2> vertices_;
    std::vector<engine::Color> colors_;
    std::vector<int> triangles_;
};

}  // namespace skeleton
