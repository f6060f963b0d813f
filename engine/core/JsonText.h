#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON text for a file the game reads. A broken text gives nullopt and an `error` in
// the game's own words that says where the text breaks: "not valid JSON at line 5, column 3".
class JsonText {
public:
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

    // A bad value as a message quotes it: a scalar as written, cut when long; an array or an
    // object only named, so printing it never recurses through its depth or floods the line.
    static std::string Excerpt(const nlohmann::json& value);
};

}  // namespace engine
