#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Lets string-keyed hash maps be searched with a string_view, so a lookup by path allocates
// nothing. Use with std::equal_to<> as the key comparison.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace engine
