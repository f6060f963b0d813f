#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resource.h"
#include "engine/core/TypedFieldVisitor.h"

namespace engine {

// Collects the fields of one resource as JSON, in the order its Fields() shows them, in the
// shapes JsonReader reads back. A sub-resource with a path is written as that path (it lives
// in its own file); one without is embedded whole with its "type". An optional field is
// written only when it holds a value, an enum by its name.
class JsonWriter final : public TypedFieldVisitor<JsonWriter> {
public:
    // The whole file for a resource: {"type": ..., its fields...}.
    static nlohmann::ordered_json Document(const Resource& resource);

private:
    friend class TypedFieldVisitor<JsonWriter>;

    // Floats are written with the fewest digits that read back as the same float ("0.1", not
    // "0.10000000149011612").
    template <class T>
    void Visit(const FieldInfo& info, T& value) {
        Set(info.key, ToJson(value));
    }
    template <class T>
    void Visit(const FieldInfo& info, std::vector<T>& values);
    template <class T>
    void Visit(const FieldInfo& info, std::optional<T>& value) {
        if (value)
            Visit(info, *value);
    }
    void Visit(const FieldInfo& info, EnumField& field);
    void Visit(const FieldInfo& info, ResourceField& field);
    void Visit(const FieldInfo& info, ResourceListField& field);

    static nlohmann::ordered_json ToJson(int value) { return value; }
    static nlohmann::ordered_json ToJson(float value);
    static nlohmann::ordered_json ToJson(bool value) { return value; }
    static nlohmann::ordered_json ToJson(const std::string& value) { return value; }
    static nlohmann::ordered_json ToJson(Vector2 value);
    static nlohmann::ordered_json ToJson(Vector2i value);
    static nlohmann::ordered_json ToJson(Vector4i value);
    static nlohmann::ordered_json Reference(const Resource* resource);

    void Set(std::string_view key, nlohmann::ordered_json value);

    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

}  // namespace engine
