#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resource.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace engine {

// Collects the fields of one resource as JSON, in the order they are written, in the shapes
// JsonReader reads back. A sub-resource with a path is written as that path (it lives in its
// own file); one without is embedded whole with its "type".
class JsonWriter {
public:
    void Write(std::string_view key, int value);
    // Written with the fewest digits that read back as the same float ("0.1", not
    // "0.10000000149011612").
    void Write(std::string_view key, float value);
    void Write(std::string_view key, double value);
    void Write(std::string_view key, bool value);
    void Write(std::string_view key, std::string_view value);
    void Write(std::string_view key, const char* value) { Write(key, std::string_view(value)); }
    void Write(std::string_view key, Vector2 value);
    void Write(std::string_view key, Vector2i value);
    template <class T>
    void Write(std::string_view key, const std::vector<T>& values) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const T& value : values)
            array.push_back(ToJson(value));
        Set(key, std::move(array));
    }

    template <class E, class Names>
    void WriteEnum(std::string_view key, E value, const Names& names) {
        for (const auto& [name, enumValue] : names) {
            if (enumValue == value) {
                Write(key, std::string_view(name));
                return;
            }
        }
    }

    template <class T>
    void WriteResource(std::string_view key, const std::shared_ptr<T>& resource) {
        Set(key, Reference(resource.get()));
    }
    template <class T>
    void WriteList(std::string_view key, const std::vector<std::shared_ptr<T>>& resources) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& resource : resources)
            array.push_back(Reference(resource.get()));
        Set(key, std::move(array));
    }

    // The whole file for a resource: {"type": ..., its fields...}.
    static nlohmann::ordered_json Document(const Resource& resource);

private:
    static nlohmann::ordered_json ToJson(int value) { return value; }
    static nlohmann::ordered_json ToJson(float value);
    static nlohmann::ordered_json ToJson(double value) { return value; }
    static nlohmann::ordered_json ToJson(bool value) { return value; }
    static nlohmann::ordered_json ToJson(const std::string& value) { return value; }
    static nlohmann::ordered_json ToJson(Vector2 value);
    static nlohmann::ordered_json ToJson(Vector2i value);
    static nlohmann::ordered_json Reference(const Resource* resource);
    void Set(std::string_view key, nlohmann::ordered_json value);

    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

}  // namespace engine
