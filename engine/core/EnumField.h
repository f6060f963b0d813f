#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace engine {

// An enum member seen through its table of {name, value} pairs, whatever the enum's type, so a
// visitor reads, writes or offers it by name.
class EnumField {
public:
    template <class E, std::size_t N>
    EnumField(E& value, const std::array<std::pair<std::string_view, E>, N>& names)
        : value_(&value),
          names_(names.data()),
          count_(N),
          name_([](const void* table, std::size_t i) {
              return static_cast<const std::pair<std::string_view, E>*>(table)[i].first;
          }),
          number_([](const void* table, std::size_t i) {
              return static_cast<long long>(
                  static_cast<const std::pair<std::string_view, E>*>(table)[i].second);
          }),
          current_([](const void* member) {
              return static_cast<long long>(*static_cast<const E*>(member));
          }),
          set_([](void* member, const void* table, std::size_t i) {
              *static_cast<E*>(member) =
                  static_cast<const std::pair<std::string_view, E>*>(table)[i].second;
          }) {}

    std::size_t Count() const { return count_; }
    std::string_view Name(std::size_t i) const { return name_(names_, i); }
    long long Number(std::size_t i) const { return number_(names_, i); }
    // The member's value as a number, named or not.
    long long Current() const { return current_(value_); }
    // The entry naming the member's value; Count() when none does.
    std::size_t Index() const {
        std::size_t i = 0;
        while (i < count_ && Number(i) != Current())
            ++i;
        return i;
    }
    void Set(std::size_t i) { set_(value_, names_, i); }

private:
    void* value_;
    const void* names_;
    std::size_t count_;
    std::string_view (*name_)(const void* table, std::size_t i);
    long long (*number_)(const void* table, std::size_t i);
    long long (*current_)(const void* member);
    void (*set_)(void* member, const void* table, std::size_t i);
};

}  // namespace engine
