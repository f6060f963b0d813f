/*
 * Fills resources from JSON objects. Build creates the object named by "type", lets its Fields()
 * drive the Visit overloads, then reports leftover keys and asks the class for its verdict through
 * CheckRead. A Visit looks up its key with Find, converts the value into a temporary and stores it
 * only on success, so a faulty field leaves the default in place. Sub-resources go through
 * BuildValue, which either loads a referenced path or calls Build again for an embedded object.
 * Warnings go straight to the loader, while a fatal message ends up in error_ and makes Build
 * return null.
 */
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/ResourceLoader.h"

namespace engine {

namespace {

using nlohmann::json;

// The ToValue overloads return false on a mismatch and then leave `out` untouched; the Visit
// templates choose one by the field's type.
bool ToValue(const json& value, int& out) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Tested first because is_number_integer() is also true for unsigned values. Read as a signed
    // 64-bit number, 18446744073709551615 would become -1 and pass the range check.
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
        // 3.0 reads as 3, while 3.5 is refused. The range is checked before the cast, since
        // converting a double outside int's range is undefined.
        if (std::floor(number) != number || number < kMin || number > kMax)
            return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

bool ToValue(const json& value, double& out) {
    // Whole numbers count too, so 2 is as good as 2.0 for a number field.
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
    // The size is checked before the elements, because indexing a const array past its end is
    // undefined. Both components land in locals first, so [1, "a"] does not leave `out` half
    // written.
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

bool ToValue(const json& value, Vector4i& out) {
    Vector4i read;
    if (!value.is_array() || value.size() != 4 || !ToValue(value[0], read.x) ||
        !ToValue(value[1], read.y) || !ToValue(value[2], read.z) || !ToValue(value[3], read.w)) {
        return false;
    }
    out = read;
    return true;
}

// The pointer only selects the overload by field type; its target is never read. A new ToValue
// type used as a field needs its own Expected, or the Visit templates do not compile for it.
std::string_view Expected(const int*) {
    return "expected a whole number";
}
std::string_view Expected(const float*) {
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
std::string_view Expected(const Vector4i*) {
    return "expected [x, y, z, w] whole numbers";
}

// "spawn[1]" and "weight" give "spawn[1].weight"; at the root of a file the base is empty and the
// key stands alone.
std::string JoinPath(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string IndexPath(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

std::string FileMessage(const std::string& file, const std::string& fieldPath,
                        std::string_view text) {
    std::string message = file + ": ";
    if (!fieldPath.empty())
        message += fieldPath + ": ";
    message += text;
    return message;
}

// A string is compared with the entry's name whether or not numbers are allowed. A number has to
// be a JSON integer here: 2 can match an entry, 2.0 cannot, unlike in an int field.
bool NamesEntry(const json& value, const EnumField& field, std::size_t i, bool numbers) {
    if (value.is_string())
        return value.get_ref<const std::string&>() == field.Name(i);
    return numbers && value.is_number_integer() && value.get<long long>() == field.Number(i);
}

std::string EnumExpected(const EnumField& field, bool numbers) {
    std::string expected = "expected one of";
    for (std::size_t i = 0; i < field.Count(); ++i)
        expected.append(i == 0 ? " " : ", ").append(field.Name(i));
    if (numbers)
        expected += ", or its number";
    return expected;
}

// Two texts because null clears a single sub-resource but is refused as a list entry.
constexpr std::string_view kSingleExpected = "expected a path, an object with a \"type\" or null";
constexpr std::string_view kEntryExpected = "expected a path or an object with a \"type\"";

}  // namespace

// The object, the loader and the file name are held by reference and have to outlive the reader;
// the path is its own copy.
JsonReader::JsonReader(const json& object, ResourceLoader& loader, const std::string& file,
                       std::string path)
    : object_(object), loader_(loader), file_(file), path_(std::move(path)) {}

// Writes `error` only when it returns null. Warnings inside fields do not stop it: the resource
// comes back with defaults in those places.
std::shared_ptr<Resource> JsonReader::Build(const json& object, ResourceLoader& loader,
                                            const std::string& file, const std::string& fieldPath,
                                            const ResourceKind& kind, std::string& error) {
    const std::string typePath = JoinPath(fieldPath, "type");
    auto type = object.find("type");
    if (type == object.end() || !type->is_string()) {
        error = FileMessage(file, typePath, "expected a string naming the resource type");
        return nullptr;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::shared_ptr<Resource> resource = loader.GetTypes().Create(typeName);
    if (!resource) {
        error = FileMessage(file, typePath, "unknown resource type '" + typeName + "'");
        return nullptr;
    }
    // Checked before any field is read, so a resource of the wrong kind gives one message at its
    // "type" key and no warnings about its fields.
    if (!kind.matches(resource.get())) {
        error = FileMessage(file, typePath,
                            "expected a " + std::string(kind.name) + ", got '" + typeName + "'");
        return nullptr;
    }
    JsonReader reader(object, loader, file, fieldPath);
    resource->Fields(reader);
    // Needs the keys that Fields() has just asked for; run earlier, it would report every key but
    // "type" as unknown.
    reader.ReportUnknownKeys();
    // Comes last so the class judges the values as finally read, defaults included. A Fail() from
    // it, or from an earlier step, makes Ok() false.
    resource->CheckRead(reader);
    if (!reader.Ok()) {
        error = std::move(reader.error_);
        return nullptr;
    }
    return resource;
}

const json* JsonReader::Find(std::string_view key) {
    // Recorded even when the object lacks the key. Only a view is stored, so the key's text has to
    // outlive the reader.
    keys_.push_back(key);
    auto it = object_.find(key);
    if (it == object_.end())
        return nullptr;
    // Feeds the count comparison in ReportUnknownKeys, which relies on a key being asked for once.
    ++found_;
    return &*it;
}

std::string JsonReader::FieldPath(std::string_view key) const {
    return JoinPath(path_, key);
}

std::string JsonReader::Message(const std::string& fieldPath, std::string_view text) const {
    return FileMessage(file_, fieldPath, text);
}

void JsonReader::Warn(const std::string& fieldPath, std::string_view text) const {
    loader_.Warn(Message(fieldPath, text));
}

void JsonReader::Fail(std::string_view key, std::string_view expected) const {
    // The first failure is kept and later ones are dropped. error_ is mutable so that this const
    // method can set it.
    if (Ok())
        error_ = Message(FieldPath(key), expected);
}

void JsonReader::ReportUnknownKeys() const {
    const std::size_t typeKeys = object_.contains("type") ? 1 : 0;
    // Equal counts mean no key is left over, which skips the search. An object with "type", "hp"
    // and "sped", where only "hp" is a field, has 1 + 1 against 3 keys, so the loop runs and names
    // "sped".
    if (found_ + typeKeys == object_.size())
        return;
    for (const auto& [key, value] : object_.items()) {
        if (key != "type" && std::find(keys_.begin(), keys_.end(), key) == keys_.end())
            Warn(FieldPath(key), "unknown key; ignored");
    }
}

template <class T>
void JsonReader::Visit(const FieldInfo& info, T& out) {
    const json* value = Find(info.key);
    if (!value)
        return;
    // Converted into a temporary; the temporary's address also picks the Expected text for the
    // warning.
    T read{};
    if (ToValue(*value, read))
        out = std::move(read);
    else
        Warn(FieldPath(info.key), Expected(&read));
}

template <class T>
void JsonReader::Visit(const FieldInfo& info, std::vector<T>& out) {
    const json* value = Find(info.key);
    if (!value)
        return;
    if (!value->is_array()) {
        Warn(FieldPath(info.key), "expected an array");
        return;
    }
    std::vector<T> values(value->size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // One bad element drops the whole array and keeps the default list, rather than storing a
        // shortened one. The warning carries the zero-based index, as in "sizes[2]".
        if (!ToValue((*value)[i], values[i])) {
            Warn(IndexPath(FieldPath(info.key), i), Expected(&values[i]));
            return;
        }
    }
    out = std::move(values);
}

// Only a missing key leaves the optional as it was without a warning. A JSON null matches no
// ToValue overload, so it is reported and does not clear the optional.
template <class T>
void JsonReader::Visit(const FieldInfo& info, std::optional<T>& out) {
    const json* value = Find(info.key);
    if (!value)
        return;
    T read{};
    if (ToValue(*value, read))
        out = read;
    else
        Warn(FieldPath(info.key), Expected(&read));
}

void JsonReader::Visit(const FieldInfo& info, EnumField& field) {
    const json* value = Find(info.key);
    if (!value)
        return;
    // The first matching entry wins, so of two entries with the same number the earlier one is
    // chosen.
    for (std::size_t i = 0; i < field.Count(); ++i) {
        if (NamesEntry(*value, field, i, info.enumNumbers)) {
            field.Set(i);
            return;
        }
    }
    Warn(FieldPath(info.key), EnumExpected(field, info.enumNumbers));
}

void JsonReader::Visit(const FieldInfo& info, ResourceField& field) {
    const json* value = Find(info.key);
    if (!value)
        return;
    // An explicit null replaces the default with no resource, whereas a missing key keeps the
    // default.
    if (value->is_null()) {
        field.Set(nullptr);
        return;
    }
    std::string error;
    std::shared_ptr<Resource> resource =
        BuildValue(*value, FieldPath(info.key), field.Kind(), kSingleExpected, error);
    if (resource)
        field.Set(std::move(resource));
    else
        loader_.Warn(std::move(error));
}

void JsonReader::Visit(const FieldInfo& info, ResourceListField& field) {
    const json* value = Find(info.key);
    if (!value)
        return;
    const std::string listPath = FieldPath(info.key);
    if (!value->is_array()) {
        Warn(listPath, "expected an array");
        return;
    }
    // Collected aside and assigned only when every entry was built: a fault in entry 1 of 3 leaves
    // the field's list as it was, and entry 2 is not tried. An empty array assigns an empty list.
    std::vector<std::shared_ptr<Resource>> entries;
    entries.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        std::string error;
        entries.push_back(
            BuildValue((*value)[i], IndexPath(listPath, i), field.Kind(), kEntryExpected, error));
        if (!entries.back()) {
            loader_.Warn(std::move(error));
            return;
        }
    }
    field.Assign(std::move(entries));
}

// An embedded object recurses through Build, Fields and Visit back to here, with the field path
// growing at each level. It stays in the same file, so its messages keep this file's name.
std::shared_ptr<Resource> JsonReader::BuildValue(const json& value, const std::string& fieldPath,
                                                 const ResourceKind& kind,
                                                 std::string_view expected,
                                                 std::string& error) const {
    if (value.is_string())
        return LoadReference(value.get_ref<const std::string&>(), fieldPath, kind, error);
    if (value.is_object())
        return Build(value, loader_, file_, fieldPath, kind, error);
    error = Message(fieldPath, expected);
    return nullptr;
}

std::shared_ptr<Resource> JsonReader::LoadReference(const std::string& path,
                                                    const std::string& fieldPath,
                                                    const ResourceKind& kind,
                                                    std::string& error) const {
    std::string loadError;
    std::shared_ptr<Resource> resource = loader_.LoadShared(path, loadError);
    if (!resource) {
        // The loader's message is wrapped with this file and field, so the report shows where the
        // reference stands as well as what went wrong with the target.
        error = Message(fieldPath, loadError);
        return nullptr;
    }
    // The path alone does not tell the type, so the kind can be checked only after loading.
    if (!kind.matches(resource.get())) {
        error = Message(fieldPath, "'" + path + "' is a " + std::string(resource->TypeName()) +
                                       ", expected a " + std::string(kind.name));
        return nullptr;
    }
    return resource;
}

}  // namespace engine
