#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Canvas.h"
#include "engine/core/Color.h"
#include "engine/core/Transform2D.h"
#include "skeleton/Skeleton.h"

// The still picture of a prop that draws itself (the tombstone, the sun, the award): a
// skeleton's setup pose in one skin, read on the first draw so a prop made without the game's
// services (in a test) never needs them. A skeleton that cannot be read is reported by the
// skeleton cache, and the prop then draws nothing.
class PropPicture {
public:
    PropPicture(std::string_view skeletonPath, std::string_view skin)
        : skeletonPath_(skeletonPath), skin_(skin) {}

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas, engine::Color tint);

private:
    void Load();

    std::string_view skeletonPath_;
    std::string_view skin_;
    std::unique_ptr<skeleton::Skeleton> skeleton_;
    bool loaded_ = false;
};
