#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resource.h"
#include "engine/core/ResourceKind.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace engine {

class ResourceLoader;

// Reads the fields of one JSON object into a resource. A missing field keeps the resource's
// default. The first wrong field ends the read: it becomes the load's error, naming the file,
// the field path ("bigRound[2].smallRound[0].spawn[1].weight") and what was expected, and
// every later read does nothing.
//
// Values: whole numbers (a float with no fraction counts), numbers, true/false, strings,
// vectors as [x, y], arrays of those, and enums as one of their names.
// Sub-resources: a path string (loaded through the loader's cache and shared), an embedded
// object with its own "type", or null where nothing is allowed.
class JsonReader {
public:
    bool Has(std::string_view key) const;

    void Read(std::string_view key, int& out) const;
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, double& out) const;
    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, Vector2& out) const;
    void Read(std::string_view key, Vector2i& out) const;
    // Element types: those of the scalar Read overloads above.
    template <class T>
    void Read(std::string_view key, std::vector<T>& out) const;

    // `names` is a range of {name, value} pairs, shared with JsonWriter::WriteEnum.
    template <class E, class Names>
    void ReadEnum(std::string_view key, E& out, const Names& names) const {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (value->is_string()) {
            for (const auto& [name, enumValue] : names) {
                if (name == value->get_ref<const std::string&>()) {
                    out = enumValue;
                    return;
                }
            }
        }
        std::string expected = "expected one of";
        const char* separator = " ";
        for (const auto& entry : names) {
            expected += separator + std::string(entry.first);
            separator = ", ";
        }
        Fail(key, expected);
    }

    // Accepts a path, an embedded object or null (which clears `out`).
    template <class T>
    void ReadResource(std::string_view key, std::shared_ptr<T>& out) const {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        std::shared_ptr<Resource> resource =
            BuildResource(*value, FieldPath(key), ResourceKind::Of<T>(), true);
        if (Ok())
            out = std::static_pointer_cast<T>(resource);
    }

    // An array whose elements are paths or embedded objects, each of its own class derived
    // from T.
    template <class T>
    void ReadList(std::string_view key, std::vector<std::shared_ptr<T>>& out) const {
        std::vector<std::shared_ptr<Resource>> resources;
        if (!BuildList(key, ResourceKind::Of<T>(), resources))
            return;
        out.clear();
        out.reserve(resources.size());
        for (auto& resource : resources)
            out.push_back(std::static_pointer_cast<T>(resource));
    }

    // For a field of the right shape but a wrong value: Fail("weight", "expected at least 1").
    void Fail(std::string_view key, std::string_view expected) const;
    bool Ok() const { return context_.error.empty(); }

private:
    friend class ResourceLoader;

    struct Context {
        ResourceLoader& loader;
        std::string file;
        std::string error;
    };

    JsonReader(const nlohmann::json& object, Context& context, std::string path);

    // The field's value; null when it is missing or an error has already stopped the read.
    const nlohmann::json* Find(std::string_view key) const;
    std::string FieldPath(std::string_view key) const;
    void FailAt(const std::string& fieldPath, std::string_view message) const;
    std::shared_ptr<Resource> BuildResource(const nlohmann::json& value,
                                            const std::string& fieldPath, const ResourceKind& kind,
                                            bool allowNull) const;
    std::shared_ptr<Resource> BuildObject(const nlohmann::json& object,
                                          const std::string& fieldPath,
                                          const ResourceKind& kind) const;
    std::shared_ptr<Resource> LoadReference(const std::string& path, const std::string& fieldPath,
                                            const ResourceKind& kind) const;
    bool BuildList(std::string_view key, const ResourceKind& kind,
                   std::vector<std::shared_ptr<Resource>>& out) const;

    const nlohmann::json& object_;
    Context& context_;
    std::string path_;
};

}  // namespace engine
