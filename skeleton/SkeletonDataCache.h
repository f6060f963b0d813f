#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/PathPolicy.h"
#include "engine/core/StringHash.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

// Skeleton files by data path, read once and shared by every sprite of a kind, so spawning a
// wave parses nothing. A file that cannot be read is reported once; every later Load of it
// returns null quietly until Clear().
class SkeletonDataCache {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    // `paths` resolves data paths; it must outlive the cache.
    explicit SkeletonDataCache(const engine::PathPolicy& paths);

    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    std::shared_ptr<const SkeletonData> Load(std::string_view path);
    void Clear() { data_.clear(); }

private:
    const engine::PathPolicy& paths_;
    ErrorHandler onError_;
    // Keyed by normal form; a null entry remembers a failure.
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>, engine::StringHash,
                       std::equal_to<>>
        data_;
};

}  // namespace skeleton
