/*
 * Loads resources from JSON files, shares them through a cache and saves them back. LoadOfKind
 * calls LoadShared, which resolves the path, consults the cache and has Parse build what is not
 * there yet. These helpers hand their error text back, and LoadOfKind reports it once. Save writes
 * the file first, then moves the resource to its new path in the cache.
 */
#include "engine/core/ResourceLoader.h"

#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonText.h"
#include "engine/core/JsonWriter.h"

namespace engine {

ResourceLoader::ResourceLoader()
    : onError_([](const std::string& message) { std::cerr << message << '\n'; }) {}

std::shared_ptr<Resource> ResourceLoader::LoadOfKind(std::string_view path,
                                                     const ResourceKind& kind) {
    lastError_.clear();
    std::string error;
    std::shared_ptr<Resource> resource = LoadShared(path, error);
    // A resource of the wrong class is refused for this caller but stays cached, so a later
    // request for the right class still gets it.
    if (resource && !kind.matches(resource.get())) {
        error = resource->GetPath() + ": type: expected a " + std::string(kind.name) + ", got '" +
                std::string(resource->TypeName()) + "'";
        resource = nullptr;
    }
    if (!resource)
        Report(std::move(error));
    return resource;
}

std::shared_ptr<Resource> ResourceLoader::LoadShared(std::string_view path, std::string& error) {
    // Cache keys are normal forms, so a path already in normal form needs no resolving.
    if (auto it = cache_.find(path); it != cache_.end())
        return it->second;
    const PathPolicy::Result file = paths_.Resolve(path);
    if (!file) {
        error = file.error;
        return nullptr;
    }
    // A second lookup, as a different spelling of the path may resolve to a file that is already
    // loaded.
    if (auto it = cache_.find(file.relative); it != cache_.end())
        return it->second;
    // A path found here is still being parsed further up the call chain, so it refers back to
    // itself, directly or through other files.
    if (loading_.contains(file.relative)) {
        error = file.relative + ": circular reference";
        return nullptr;
    }
    loading_.insert(file.relative);
    std::shared_ptr<Resource> resource = Parse(file, error);
    // Unmarked on failure too, or the next attempt would be mistaken for a circular reference.
    loading_.erase(file.relative);
    if (!resource)
        return nullptr;
    resource->SetPath(file.relative);
    // Only successful loads are cached, so a file that failed is read again on the next request.
    cache_.emplace(file.relative, resource);
    return resource;
}

std::shared_ptr<Resource> ResourceLoader::Parse(const PathPolicy::Result& file,
                                                std::string& error) {
    std::string text;
    if (!AtomicFile::Read(file.full, text, error))
        return nullptr;
    std::string parseError;
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, parseError);
    if (!parsed) {
        error = file.relative + ": " + parseError;
        return nullptr;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        error = file.relative + ": expected an object with a \"type\"";
        return nullptr;
    }
    // Any resource class is accepted here, because the cached result serves callers that expect
    // different kinds.
    return JsonReader::Build(document, *this, file.relative, {}, ResourceKind::Of<Resource>(),
                             error);
}

bool ResourceLoader::Save(const std::shared_ptr<Resource>& resource, std::string_view path) {
    lastError_.clear();
    const PathPolicy::Result file = paths_.Resolve(path);
    if (!file) {
        Report(file.error);
        return false;
    }
    if (!resource) {
        Report(file.relative + ": nothing to save");
        return false;
    }
    // Text that is not valid UTF-8 is replaced rather than allowed to throw.
    const std::string text = JsonWriter::Document(*resource).dump(
                                 2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                             "\n";
    std::string error;
    // Path and cache change only after the write succeeds, so a failed save leaves both as they
    // were.
    if (!AtomicFile::Write(file.full, text, error)) {
        Report(std::move(error));
        return false;
    }
    // The old entry goes only if it holds this very object; another resource may be cached under
    // the same path.
    if (auto old = cache_.find(resource->GetPath());
        old != cache_.end() && old->second == resource) {
        cache_.erase(old);
    }
    resource->SetPath(file.relative);
    // Replaces whatever was cached for this path. Holders of the earlier object keep it, while new
    // loads get the saved one.
    cache_.insert_or_assign(file.relative, resource);
    return true;
}

// Passes the message on without touching lastError_, unlike Report.
void ResourceLoader::Warn(const std::string& message) const {
    if (onError_)
        onError_(message);
}

void ResourceLoader::Report(std::string message) {
    lastError_ = std::move(message);
    if (onError_)
        onError_(lastError_);
}

}  // namespace engine
