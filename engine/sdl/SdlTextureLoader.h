#pragma once

#include <memory>
#include <string>

#include "engine/core/Texture.h"

namespace engine {

// Reads image files (PNG, JPEG, ...) into textures the SDL back end can draw. The texture
// cache calls it with the full path of a file inside the data root.
class SdlTextureLoader {
public:
    // Null, with one line on stderr naming the file, when the file cannot be decoded.
    std::shared_ptr<Texture> Load(const std::string& fullPath) const;
};

}  // namespace engine
