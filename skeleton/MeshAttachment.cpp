/*
 * Transforms every vertex to the canvas, multiplies its colour by the tint and submits all
 * triangles untextured. It needs at least as many colours as vertices.
 */
#include "skeleton/MeshAttachment.h"

#include <utility>

namespace skeleton {

MeshAttachment::MeshAttachment(std::string name, std::vector<engine::Vector2> vertices,
                               std::vector<engine::Color> colors, std::vector<int> triangles)
    : Attachment(std::move(name)),
      vertices_(std::move(vertices)),
      colors_(std::move(colors)),
      triangles_(std::move(triangles)) {}

void MeshAttachment::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                          engine::Color tint, std::vector<engine::Vertex>& scratch) const {
    const std::size_t count = vertices_.size();
    // The buffer may still hold another attachment's vertices, so it is sized to exactly this
    // mesh.
    scratch.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        scratch[i] = {toCanvas.Xform(vertices_[i]), tint * colors_[i], {}};
    canvas.DrawTriangles(nullptr, scratch, triangles_);
}

}  // namespace skeleton
