#include "engine/core/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/ResourceLoader.h"

namespace engine {

namespace {

using nlohmann::json;

bool ToValue(const json& value, int& out) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t{kMax})
            return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < kMin || number > kMax)
            return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::floor(number) != number || number < kMin || number > kMax)
            return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

bool ToValue(const json& value, double& out) {
    if (!value.is_number())
        return false;
    out = value.get<double>();
    return true;
}

bool ToValue(const json& value, float& out) {
    double number = 0.0;
    if (!ToValue(value, number))
        return false;
    out = static_cast<float>(number);
    return true;
}

bool ToValue(const json& value, bool& out) {
    if (!value.is_boolean())
        return false;
    out = value.get<bool>();
    return true;
}

bool ToValue(const json& value, std::string& out) {
    if (!value.is_string())
        return false;
    out = value.get_ref<const std::string&>();
    return true;
}

template <class Vector, class Component>
bool ToPair(const json& value, Vector& out) {
    Component x{}, y{};
    if (!value.is_array() || value.size() != 2 || !ToValue(value[0], x) || !ToValue(value[1], y)) {
        return false;
    }
    out = Vector{x, y};
    return true;
}

bool ToValue(const json& value, Vector2& out) {
    return ToPair<Vector2, float>(value, out);
}
bool ToValue(const json& value, Vector2i& out) {
    return ToPair<Vector2i, int>(value, out);
}

std::string_view Expected(const int*) {
    return "expected a whole number";
}
std::string_view Expected(const float*) {
    return "expected a number";
}
std::string_view Expected(const double*) {
    return "expected a number";
}
std::string_view Expected(const bool*) {
    return "expected true or false";
}
std::string_view Expected(const std::string*) {
    return "expected a string";
}
std::string_view Expected(const Vector2*) {
    return "expected [x, y] numbers";
}
std::string_view Expected(const Vector2i*) {
    return "expected [x, y] whole numbers";
}

std::string JoinPath(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string IndexPath(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

template <class T>
void ReadValue(const JsonReader& reader, const json* value, std::string_view key, T& out) {
    if (value && !ToValue(*value, out))
        reader.Fail(key, Expected(&out));
}

}  // namespace

JsonReader::JsonReader(const json& object, Context& context, std::string path)
    : object_(object), context_(context), path_(std::move(path)) {}

bool JsonReader::Has(std::string_view key) const {
    return object_.contains(key);
}

const json* JsonReader::Find(std::string_view key) const {
    if (!Ok())
        return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

std::string JsonReader::FieldPath(std::string_view key) const {
    return JoinPath(path_, key);
}

void JsonReader::FailAt(const std::string& fieldPath, std::string_view message) const {
    if (!Ok())
        return;
    context_.error = context_.file + ": ";
    if (!fieldPath.empty())
        context_.error += fieldPath + ": ";
    context_.error += message;
}

void JsonReader::Fail(std::string_view key, std::string_view expected) const {
    FailAt(FieldPath(key), expected);
}

void JsonReader::Read(std::string_view key, int& out) const {
    ReadValue(*this, Find(key), key, out);
}
void JsonReader::Read(std::string_view key, float& out) const {
    ReadValue(*this, Find(key), key, out);
}
void JsonReader::Read(std::string_view key, double& out) const {
    ReadValue(*this, Find(key), key, out);
}
void JsonReader::Read(std::string_view key, bool& out) const {
    ReadValue(*this, Find(key), key, out);
}
void JsonReader::Read(std::string_view key, std::string& out) const {
    ReadValue(*this, Find(key), key, out);
}
void JsonReader::Read(std::string_view key, Vector2& out) const {
    ReadValue(*this, Find(key), key, out);
}
void JsonReader::Read(std::string_view key, Vector2i& out) const {
    ReadValue(*this, Find(key), key, out);
}

template <class T>
void JsonReader::Read(std::string_view key, std::vector<T>& out) const {
    const json* value = Find(key);
    if (!value)
        return;
    if (!value->is_array()) {
        Fail(key, "expected an array");
        return;
    }
    std::vector<T> values(value->size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        T element{};
        if (!ToValue((*value)[i], element)) {
            FailAt(IndexPath(FieldPath(key), i), Expected(&element));
            return;
        }
        values[i] = std::move(element);
    }
    out = std::move(values);
}

template void JsonReader::Read(std::string_view, std::vector<int>&) const;
template void JsonReader::Read(std::string_view, std::vector<float>&) const;
template void JsonReader::Read(std::string_view, std::vector<double>&) const;
template void JsonReader::Read(std::string_view, std::vector<bool>&) const;
template void JsonReader::Read(std::string_view, std::vector<std::string>&) const;
template void JsonReader::Read(std::string_view, std::vector<Vector2>&) const;
template void JsonReader::Read(std::string_view, std::vector<Vector2i>&) const;

std::shared_ptr<Resource> JsonReader::BuildResource(const json& value, const std::string& fieldPath,
                                                    const ResourceKind& kind,
                                                    bool allowNull) const {
    if (value.is_null() && allowNull)
        return nullptr;
    if (value.is_string()) {
        return LoadReference(value.get_ref<const std::string&>(), fieldPath, kind);
    }
    if (value.is_object())
        return BuildObject(value, fieldPath, kind);
    FailAt(fieldPath, allowNull ? "expected a path, an object with a \"type\" or null"
                                : "expected a path or an object with a \"type\"");
    return nullptr;
}

std::shared_ptr<Resource> JsonReader::BuildObject(const json& object, const std::string& fieldPath,
                                                  const ResourceKind& kind) const {
    const std::string typePath = JoinPath(fieldPath, "type");
    auto type = object.find("type");
    if (type == object.end() || !type->is_string()) {
        FailAt(typePath, "expected a string naming the resource type");
        return nullptr;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::shared_ptr<Resource> resource = context_.loader.GetTypes().Create(typeName);
    if (!resource) {
        FailAt(typePath, "unknown resource type '" + typeName + "'");
        return nullptr;
    }
    if (!kind.matches(resource.get())) {
        FailAt(typePath, "expected a " + std::string(kind.name) + ", got '" + typeName + "'");
        return nullptr;
    }
    resource->Read(JsonReader(object, context_, fieldPath));
    return Ok() ? resource : nullptr;
}

std::shared_ptr<Resource> JsonReader::LoadReference(const std::string& path,
                                                    const std::string& fieldPath,
                                                    const ResourceKind& kind) const {
    std::string error;
    std::shared_ptr<Resource> resource = context_.loader.LoadShared(path, error);
    if (!resource) {
        FailAt(fieldPath, error);
        return nullptr;
    }
    if (!kind.matches(resource.get())) {
        FailAt(fieldPath, "'" + path + "' is a " + std::string(resource->TypeName()) +
                              ", expected a " + std::string(kind.name));
        return nullptr;
    }
    return resource;
}

bool JsonReader::BuildList(std::string_view key, const ResourceKind& kind,
                           std::vector<std::shared_ptr<Resource>>& out) const {
    const json* value = Find(key);
    if (!value)
        return false;
    if (!value->is_array()) {
        Fail(key, "expected an array");
        return false;
    }
    const std::string listPath = FieldPath(key);
    out.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        out.push_back(BuildResource((*value)[i], IndexPath(listPath, i), kind, false));
        if (!Ok())
            return false;
    }
    return true;
}

}  // namespace engine
