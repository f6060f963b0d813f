#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/portrait/ScenePortrait.h"

namespace portrait {

// Pictures drawn from skeletons, such as the battle's backdrops and the level cards, listed in a
// JSON manifest: {"pictures": [{"path": "Assets/Texture/...png", "size": [w, h], "layers": [
// {"skeleton": "Assets/Skeleton/...json", "skins": [skin, ...] (composed in order),
// "at"?: [x, y] (where the skeleton's origin lands), "scale"?: s}, ...]}]}, layers drawn in order.
class SkeletonPictures {
public:
    // Writes every picture into the data root and returns their data paths; throws
    // std::runtime_error naming the manifest and the picture when one cannot be made.
    static std::vector<std::string> Write(ScenePortrait& portrait, const std::filesystem::path& manifest,
                                          const std::filesystem::path& dataRoot);
};

}  // namespace portrait
