/*
 * Declares a polygon attachment whose corners and fill are fixed at construction, while outline
 * and label are optional extras that Draw paints over the fill. Set both before the attachment is
 * shared, since every user sees the same object.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "skeleton/Attachment.h"

namespace skeleton {

// A filled convex polygon with an optional outline and a text label at its centre: the
// placeholder art every generated skeleton is made of.
class PolygonAttachment final : public Attachment {
public:
    // The width goes to the canvas as it is, so scaling the bone does not thicken the line.
    struct Outline {
        engine::Color color;
        float width = 1.0f;
    };
    // The font size is likewise independent of the bone's scale, and the colour is multiplied by
    // the tint.
    struct Label {
        std::string text;
        int fontSize = 12;
        engine::Color color{0.0f, 0.0f, 0.0f};
    };

    PolygonAttachment(std::string name, std::vector<engine::Vector2> vertices, engine::Color color);

    void SetOutline(Outline outline) { outline_ = outline; }
    void SetLabel(Label label) { label_ = std::move(label); }

    const std::vector<engine::Vector2>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    engine::Color GetColor() const { return color_; }
    const std::optional<Outline>& GetOutline() const { return outline_; }
    const std::optional<Label>& GetLabel() const { return label_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas, engine::Color tint,
              std::vector<engine::Vertex>& scratch) const override;

private:
    void DrawLabel(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                   engine::Color tint) const;

    std::vector<engine::Vector2> vertices_;
    // Three entries per triangle, indexing vertices_, so they also fit the transformed copy in
    // scratch.
    std::vector<int> indices_;
    engine::Vector2 center_;
    engine::Color color_;
    std::optional<Outline> outline_;
    std::optional<Label> label_;
};

}  // namespace skeleton
