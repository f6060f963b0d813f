#include "engine/core/JsonWriter.h"

#include <charconv>
#include <utility>

namespace engine {

using nlohmann::ordered_json;

void JsonWriter::Write(std::string_view key, int value) {
    Set(key, ToJson(value));
}
void JsonWriter::Write(std::string_view key, float value) {
    Set(key, ToJson(value));
}
void JsonWriter::Write(std::string_view key, double value) {
    Set(key, ToJson(value));
}
void JsonWriter::Write(std::string_view key, bool value) {
    Set(key, ToJson(value));
}
void JsonWriter::Write(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void JsonWriter::Write(std::string_view key, Vector2 value) {
    Set(key, ToJson(value));
}
void JsonWriter::Write(std::string_view key, Vector2i value) {
    Set(key, ToJson(value));
}

ordered_json JsonWriter::ToJson(float value) {
    // The shortest text that reads back as this float, taken as the double it spells.
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, printed.ptr, shortest);
    return shortest;
}

ordered_json JsonWriter::ToJson(Vector2 value) {
    return ordered_json::array({ToJson(value.x), ToJson(value.y)});
}

ordered_json JsonWriter::ToJson(Vector2i value) {
    return ordered_json::array({value.x, value.y});
}

ordered_json JsonWriter::Reference(const Resource* resource) {
    if (!resource)
        return nullptr;
    if (!resource->GetPath().empty())
        return resource->GetPath();
    return Document(*resource);
}

ordered_json JsonWriter::Document(const Resource& resource) {
    JsonWriter writer;
    writer.Set("type", std::string(resource.TypeName()));
    resource.Write(writer);
    return std::move(writer.object_);
}

void JsonWriter::Set(std::string_view key, ordered_json value) {
    object_[std::string(key)] = std::move(value);
}

}  // namespace engine
