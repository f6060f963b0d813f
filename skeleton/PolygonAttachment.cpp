/*
 * Fills a polygon, then draws its outline and label on top if they are set. The constructor works
 * out the triangles and label centre once in bone space, and Draw only transforms the corners and
 * tints the colours.
 */
#include "skeleton/PolygonAttachment.h"

#include <utility>

namespace skeleton {

PolygonAttachment::PolygonAttachment(std::string name, std::vector<engine::Vector2> vertices,
                                     engine::Color color)
    : Attachment(std::move(name)), vertices_(std::move(vertices)), color_(color) {
    // A fan from the first corner covers any convex polygon; computed once, shared by all.
    const int count = static_cast<int>(vertices_.size());
    // Five corners give (0,1,2), (0,2,3) and (0,3,4); fewer than three give no triangles.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    for (const engine::Vector2& v : vertices_)
        center_ += v;
    // The centre is the mean of the corners, not the area's centroid; an empty polygon skips the
    // division by zero.
    if (count > 0)
        center_ = center_ / static_cast<float>(count);
}

void PolygonAttachment::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                             engine::Color tint, std::vector<engine::Vertex>& scratch) const {
    const std::size_t count = vertices_.size();
    scratch.resize(count);
    const engine::Color fill = tint * color_;
    for (std::size_t i = 0; i < count; ++i) {
        scratch[i] = {toCanvas.Xform(vertices_[i]), fill, {}};
    }
    canvas.DrawTriangles(nullptr, scratch, indices_);
    if (outline_) {
        const engine::Color line = tint * outline_->color;
        // Reuses the corners already transformed in scratch. The modulo joins the last corner to
        // the first, closing the loop.
        for (std::size_t i = 0; i < count; ++i) {
            canvas.DrawLine(scratch[i].position, scratch[(i + 1) % count].position, line,
                            outline_->width);
        }
    }
    if (label_)
        DrawLabel(canvas, toCanvas, tint);
}

void PolygonAttachment::DrawLabel(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                                  engine::Color tint) const {
    // Labels stay upright and unscaled so they remain readable on flipped or shrunk characters.
    const engine::Vector2 size = canvas.MeasureText(label_->text, label_->fontSize);
    // Only the anchor point is transformed; stepping back by half the measured size centres the
    // text on it.
    canvas.DrawText(label_->text, toCanvas.Xform(center_) - size * 0.5f, label_->fontSize,
                    tint * label_->color);
}

}  // namespace skeleton
