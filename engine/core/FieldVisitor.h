#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumField.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/ResourceField.h"
#include "engine/core/ResourceListField.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/Vector4i.h"

namespace engine {

// Is shown every field of a resource, in file order, by the resource's Fields(): the one list
// that reading, writing and a properties panel all work from. A class declares
//     void Fields(FieldVisitor& visit) override {
//         visit("weight", weight, {.min = 1});
//         visit("itemType", itemType, kItemTypeNames);   // an enum, by its {name, value} table
//         visit("spawn", spawn);                         // a sub-resource or a list of them
//     }
// An optional member (std::optional) is one that only a file that names it sets.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view key, T& value, FieldInfo info = {}) {
        info.key = key;
        Field(info, value);
    }
    template <class E, std::size_t N>
    void operator()(std::string_view key, E& value,
                    const std::array<std::pair<std::string_view, E>, N>& names,
                    FieldInfo info = {}) {
        info.key = key;
        EnumField field(value, names);
        Field(info, field);
    }
    template <class T>
    void operator()(std::string_view key, std::shared_ptr<T>& value, FieldInfo info = {}) {
        info.key = key;
        ResourceField field(value);
        Field(info, field);
    }
    template <class T>
    void operator()(std::string_view key, std::vector<std::shared_ptr<T>>& list,
                    FieldInfo info = {}) {
        info.key = key;
        ResourceListField field(list);
        Field(info, field);
    }

    virtual void Field(const FieldInfo& info, int& value) = 0;
    virtual void Field(const FieldInfo& info, float& value) = 0;
    virtual void Field(const FieldInfo& info, bool& value) = 0;
    virtual void Field(const FieldInfo& info, std::string& value) = 0;
    virtual void Field(const FieldInfo& info, Vector2& value) = 0;
    virtual void Field(const FieldInfo& info, Vector2i& value) = 0;
    virtual void Field(const FieldInfo& info, Vector4i& value) = 0;
    virtual void Field(const FieldInfo& info, std::vector<float>& value) = 0;
    virtual void Field(const FieldInfo& info, std::vector<std::string>& value) = 0;
    virtual void Field(const FieldInfo& info, std::optional<float>& value) = 0;
    virtual void Field(const FieldInfo& info, std::optional<bool>& value) = 0;
    virtual void Field(const FieldInfo& info, std::optional<Vector2>& value) = 0;
    virtual void Field(const FieldInfo& info, EnumField& value) = 0;
    virtual void Field(const FieldInfo& info, ResourceField& value) = 0;
    virtual void Field(const FieldInfo& info, ResourceListField& value) = 0;
};

}  // namespace engine
