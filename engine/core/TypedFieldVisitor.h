/*
 * Turns the virtual Field calls of a FieldVisitor into calls resolved at compile time on the
 * derived class. Each override still knows the exact type of its value and forwards it by
 * reference to Visit, so overload resolution picks the visitor's template or a closer overload,
 * and a Visit that writes to the value changes the caller's field. Nothing is stored here; state
 * belongs to the derived visitor.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

// Hands every field to Derived::Visit(info, value), so a visitor writes one template for the
// plain values and overloads only for what it treats apart (enums, sub-resources, lists).
template <class Derived>
class TypedFieldVisitor : public FieldVisitor {
public:
    // Visit must accept every value type forwarded below and be accessible from this base, or the
    // visitor does not compile.
    void Field(const FieldInfo& info, int& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, float& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, bool& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, std::string& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, Vector2& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, Vector2i& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, Vector4i& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, std::vector<float>& value) override {
        Self().Visit(info, value);
    }
    void Field(const FieldInfo& info, std::vector<std::string>& value) override {
        Self().Visit(info, value);
    }
    void Field(const FieldInfo& info, std::optional<float>& value) override {
        Self().Visit(info, value);
    }
    void Field(const FieldInfo& info, std::optional<bool>& value) override {
        Self().Visit(info, value);
    }
    void Field(const FieldInfo& info, std::optional<Vector2>& value) override {
        Self().Visit(info, value);
    }
    void Field(const FieldInfo& info, EnumField& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, ResourceField& value) override { Self().Visit(info, value); }
    void Field(const FieldInfo& info, ResourceListField& value) override {
        Self().Visit(info, value);
    }

private:
    // The cast is valid only when Derived is the very class that inherits from this base, as in
    // class X : TypedFieldVisitor<X>; it is not checked at run time.
    Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace engine
