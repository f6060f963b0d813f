#pragma once

#include <string>
#include <utility>

#include "engine/core/Vector2i.h"

namespace engine {

// A picture the back end can draw. The core only knows its size and where it came from;
// pixels live with the back end that created it.
class Texture {
public:
    explicit Texture(std::string path, Vector2i size) : path_(std::move(path)), size_(size) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Path() const { return path_; }
    Vector2i Size() const { return size_; }

private:
    std::string path_;
    Vector2i size_;
};

}  // namespace engine
