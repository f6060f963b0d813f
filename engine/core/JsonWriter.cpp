/*
 * Builds the JSON of a resource by handing a writer to its Fields(), where each field ends in a
 * Visit that shapes the value and files it under the field's key. An embedded sub-resource goes
 * through Document again with a writer of its own, so the nesting of the JSON follows that of the
 * resources.
 */
#include "engine/core/JsonWriter.h"

#include <charconv>
#include <utility>

namespace engine {

using nlohmann::ordered_json;

ordered_json JsonWriter::Document(const Resource& resource) {
    JsonWriter writer;
    // Set before the fields: the object keeps insertion order, so the type comes first.
    writer.Set("type", std::string(resource.TypeName()));
    // The writer only reads the fields it is shown.
    const_cast<Resource&>(resource).Fields(writer);
    // A member of a local is not moved implicitly; without the move the whole JSON would be
    // copied.
    return std::move(writer.object_);
}

void JsonWriter::Visit(const FieldInfo& info, EnumField& field) {
    // A value without a name can only be kept as its number.
    const std::size_t index = field.Index();
    if (index < field.Count())
        Set(info.key, std::string(field.Name(index)));
    else
        Set(info.key, field.Current());
}

void JsonWriter::Visit(const FieldInfo& info, ResourceField& field) {
    Set(info.key, Reference(field.Get().get()));
}

void JsonWriter::Visit(const FieldInfo& info, ResourceListField& field) {
    ordered_json array = ordered_json::array();
    for (std::size_t i = 0; i < field.Size(); ++i)
        array.push_back(Reference(field.At(i).get()));
    Set(info.key, std::move(array));
}

template <class T>
void JsonWriter::Visit(const FieldInfo& info, std::vector<T>& values) {
    ordered_json array = ordered_json::array();
    for (const T& value : values)
        array.push_back(ToJson(value));
    Set(info.key, std::move(array));
}

ordered_json JsonWriter::ToJson(float value) {
    // The shortest text that reads back as this float, taken as the double it spells.
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    // Parsed as a double, since widening the float would bring back the digits just dropped.
    // to_chars writes no terminator, so its end pointer bounds the text.
    std::from_chars(text, printed.ptr, shortest);
    return shortest;
}

ordered_json JsonWriter::ToJson(Vector2 value) {
    return ordered_json::array({ToJson(value.x), ToJson(value.y)});
}

ordered_json JsonWriter::ToJson(Vector2i value) {
    return ordered_json::array({value.x, value.y});
}

ordered_json JsonWriter::ToJson(Vector4i value) {
    return ordered_json::array({value.x, value.y, value.z, value.w});
}

ordered_json JsonWriter::Reference(const Resource* resource) {
    if (!resource)
        return nullptr;
    if (!resource->GetPath().empty())
        return resource->GetPath();
    return Document(*resource);
}

void JsonWriter::Set(std::string_view key, ordered_json value) {
    // A key set twice keeps its first place and takes the later value.
    object_[std::string(key)] = std::move(value);
}

}  // namespace engine
