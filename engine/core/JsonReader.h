#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resource.h"
#include "engine/core/ResourceKind.h"
#include "engine/core/TypedFieldVisitor.h"

namespace engine {

class ResourceLoader;

// Reads the fields of one JSON object into a resource, field by field as its Fields() shows
// them. A missing field keeps the resource's default. What is wrong inside a field is reported
// through the loader's error handler, naming the file, the field path
// ("bigRound[2].smallRound[0].spawn[1].weight") and what was expected; that field keeps its
// default and the read goes on (a sub-resource that cannot be built, embedded or referenced,
// counts as such a fault). So does a key that no field takes, reported once. Only a broken
// file, a file whose "type" names no class of the kind asked for, or a class that refuses
// what it read (Fail, from CheckRead) fails the resource.
//
// Values: whole numbers (a float with no fraction counts), numbers, true/false, strings,
// vectors as [x, y] (and [x, y, z, w]), arrays of those, and enums as one of their names.
// Sub-resources: a path string (loaded through the loader's cache and shared), an embedded
// object with its own "type", or null where nothing is allowed.
class JsonReader final : public TypedFieldVisitor<JsonReader> {
public:
    // For a field of the right shape but a value the class cannot use; the resource then fails
    // to load: Fail("hp", "expected a health above 0").
    void Fail(std::string_view key, std::string_view expected) const;

private:
    friend class ResourceLoader;
    friend class TypedFieldVisitor<JsonReader>;

    JsonReader(const nlohmann::json& object, ResourceLoader& loader, const std::string& file,
               std::string path);

    // The resource an object with a "type" describes, read whole; null with the message in
    // `error` when it cannot be built or its class refuses it.
    static std::shared_ptr<Resource> Build(const nlohmann::json& object, ResourceLoader& loader,
                                           const std::string& file, const std::string& fieldPath,
                                           const ResourceKind& kind, std::string& error);

    bool Ok() const { return error_.empty(); }
    // The field's value, or null when the file does not name it.
    const nlohmann::json* Find(std::string_view key);
    std::string FieldPath(std::string_view key) const;
    std::string Message(const std::string& fieldPath, std::string_view text) const;
    // Reported, and the read goes on.
    void Warn(const std::string& fieldPath, std::string_view text) const;
    void ReportUnknownKeys() const;

    template <class T>
    void Visit(const FieldInfo& info, T& out);
    template <class T>
    void Visit(const FieldInfo& info, std::vector<T>& out);
    template <class T>
    void Visit(const FieldInfo& info, std::optional<T>& out);
    void Visit(const FieldInfo& info, EnumField& field);
    void Visit(const FieldInfo& info, ResourceField& field);
    void Visit(const FieldInfo& info, ResourceListField& field);

    // A path, an embedded object, or (for a single sub-resource) null.
    std::shared_ptr<Resource> BuildValue(const nlohmann::json& value, const std::string& fieldPath,
                                         const ResourceKind& kind, std::string_view expected,
                                         std::string& error) const;
    std::shared_ptr<Resource> LoadReference(const std::string& path, const std::string& fieldPath,
                                            const ResourceKind& kind, std::string& error) const;

    const nlohmann::json& object_;
    ResourceLoader& loader_;
    const std::string& file_;
    std::string path_;
    // Every key a field asked for, and how many of them the object has.
    std::vector<std::string_view> keys_;
    std::size_t found_ = 0;
    mutable std::string error_;
};

}  // namespace engine
