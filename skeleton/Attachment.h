#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Color.h"
#include "engine/core/Transform2D.h"

namespace skeleton {

// Something a slot shows, defined in its bone's space. Attachments are immutable once built
// and shared between skins and skeletons.
class Attachment {
public:
    explicit Attachment(std::string name) : name_(std::move(name)) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& Name() const { return name_; }

    // `toCanvas` maps bone space to the canvas; `scratch` is a vertex buffer reused between
    // calls so that drawing allocates nothing once it has grown.
    virtual void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                      engine::Color tint, std::vector<engine::Vertex>& scratch) const = 0;

private:
    std::string name_;
};

}  // namespace skeleton
