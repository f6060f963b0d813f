#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/PathPolicy.h"
#include "engine/core/StringHash.h"
#include "engine/core/Texture.h"

namespace engine {

// Pictures by data path, decoded once and shared. The core cannot decode images, so the back
// end registers a loader that turns a full file path into a texture (null when it cannot).
// A picture that cannot be had is reported once, and every later Load of it returns null
// quietly until Clear().
class TextureCache {
public:
    using Loader = std::function<std::shared_ptr<Texture>(const std::string& fullPath)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    // `paths` resolves data paths; it must outlive the cache.
    explicit TextureCache(const PathPolicy& paths);

    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    std::shared_ptr<const Texture> Load(std::string_view path);
    void Clear() { textures_.clear(); }

private:
    std::shared_ptr<const Texture> LoadNew(const PathPolicy::Result& file, std::string& error);

    const PathPolicy& paths_;
    Loader loader_;
    ErrorHandler onError_;
    // Keyed by normal form; a null entry remembers a failure.
    std::unordered_map<std::string, std::shared_ptr<const Texture>, StringHash, std::equal_to<>>
        textures_;
};

}  // namespace engine
