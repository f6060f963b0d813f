#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/PathPolicy.h"
#include "engine/core/Resource.h"
#include "engine/core/ResourceKind.h"
#include "engine/core/StringHash.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Loads resources from JSON files under the data root, once: the same path always yields the
// same shared object, until ClearCache. Nothing throws. A failed load returns null, keeps the
// message in LastError() and hands it to the error handler (standard error by default), so
// the game reports it and goes on without the resource. A fault inside a field (a wrong-typed
// value, a key no field takes, a sub-resource that cannot be loaded) goes to the same handler,
// but the load goes on with that field's default (JsonReader). A message names the file, the
// field path and what was expected:
//     Assets/Level/1.json: bigRound[2].smallRound[0].spawn[1].weight: expected a whole number
// A failure inside a referenced file is prefixed by where the reference was made.
class ResourceLoader {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    ResourceLoader();

    void SetDataRoot(std::string root) { paths_.SetRoot(std::move(root)); }
    const PathPolicy& GetPaths() const { return paths_; }
    TypeRegistry& GetTypes() { return types_; }
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    // Null when the file is missing, broken, or not a T (or derived from it).
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadOfKind(path, ResourceKind::Of<T>()));
    }

    // Writes the resource with its "type", atomically. Sub-resources with a path stay
    // references; the others are written inside. Afterwards the resource has this path and is
    // what Load returns for it.
    bool Save(const std::shared_ptr<Resource>& resource, std::string_view path);

    // The message of the last failed Load or Save; empty after one that succeeded.
    const std::string& LastError() const { return lastError_; }
    void ClearCache() { cache_.clear(); }

private:
    friend class JsonReader;

    std::shared_ptr<Resource> LoadOfKind(std::string_view path, const ResourceKind& kind);
    // The cached or newly parsed resource; on failure null and the message in `error`.
    std::shared_ptr<Resource> LoadShared(std::string_view path, std::string& error);
    std::shared_ptr<Resource> Parse(const PathPolicy::Result& file, std::string& error);
    void Report(std::string message);
    // A fault that does not fail the load: handed to the handler, LastError() left alone.
    void Warn(const std::string& message) const;

    PathPolicy paths_;
    TypeRegistry types_;
    std::unordered_map<std::string, std::shared_ptr<Resource>, StringHash, std::equal_to<>> cache_;
    // Files being parsed right now: meeting one again means files refer to each other in a
    // circle.
    std::unordered_set<std::string> loading_;
    std::string lastError_;
    ErrorHandler onError_;
};

}  // namespace engine
