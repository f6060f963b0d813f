/*
 * Loads each skeleton file once and hands out shared pointers to it. Clearing the cache does not
 * destroy data that skeletons still hold.
 */
#include "skeleton/SkeletonDataCache.h"

#include <iostream>
#include <utility>

#include "skeleton/SkeletonLoader.h"

namespace skeleton {

SkeletonDataCache::SkeletonDataCache(const engine::PathPolicy& paths)
    : paths_(paths), onError_([](const std::string& message) { std::cerr << message << '\n'; }) {}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view path) {
    // Tried before resolving, this catches normal-form paths and remembered refusals cheaply.
    if (auto it = data_.find(path); it != data_.end())
        return it->second;
    const engine::PathPolicy::Result file = paths_.Resolve(path);
    if (file) {
        // Another spelling of a loaded file resolves to the same relative path and shares its
        // entry.
        if (auto it = data_.find(file.relative); it != data_.end())
            return it->second;
    }
    SkeletonLoadResult result;
    if (file)
        result = SkeletonLoader::LoadFile(file.full);
    if (!result.Ok() && onError_)
        onError_(file ? result.error : file.error);
    // A refused path is remembered under its own spelling, so it too is reported only once.
    data_.emplace(file ? file.relative : std::string(path), result.data);
    return result.data;
}

}  // namespace skeleton
