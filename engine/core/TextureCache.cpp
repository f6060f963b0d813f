/*
 * Finds a texture by the path as written, then by its resolved form, and only then goes to the
 * disk and the loader. Either outcome is stored, null included, so a second request does no
 * decoding. Callers share ownership, so their textures outlive a clearing of the map.
 */
#include "engine/core/TextureCache.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

namespace engine {

TextureCache::TextureCache(const PathPolicy& paths)
    : paths_(paths), onError_([](const std::string& message) { std::cerr << message << '\n'; }) {}

std::shared_ptr<const Texture> TextureCache::Load(std::string_view path) {
    // A hit may be a remembered null, which is returned without another report.
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second;
    const PathPolicy::Result file = paths_.Resolve(path);
    if (file) {
        // Catches a different spelling of a path already loaded under its normal form.
        if (auto it = textures_.find(file.relative); it != textures_.end())
            return it->second;
    }
    std::string error;
    std::shared_ptr<const Texture> texture = file ? LoadNew(file, error) : nullptr;
    if (!texture && onError_)
        onError_(file ? error : file.error);
    // A refused path is remembered under its own spelling, so it too is reported only once.
    textures_.emplace(file ? file.relative : std::string(path), texture);
    return texture;
}

std::shared_ptr<const Texture> TextureCache::LoadNew(const PathPolicy::Result& file,
                                                     std::string& error) {
    std::error_code ec;
    // With the error code, a file system failure gives false instead of throwing.
    if (!std::filesystem::is_regular_file(file.full, ec)) {
        error = file.relative + ": picture not found";
        return nullptr;
    }
    if (!loader_) {
        error = file.relative + ": no picture loader is registered";
        return nullptr;
    }
    std::shared_ptr<Texture> texture = loader_(file.full);
    if (!texture)
        error = file.relative + ": cannot decode the picture";
    return texture;
}

}  // namespace engine
