/*
 * Wraps the nlohmann parser so that its exceptions become an empty optional and a readable
 * message, and shortens values for use in messages.
 */
#include "engine/core/JsonText.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kExcerptLength = 40;

// `byte` counts from 1 and names the character the parser stopped at (or one past the end).
std::string Where(std::string_view text, std::size_t byte) {
    const std::size_t stop = std::min(byte == 0 ? 0 : byte - 1, text.size());
    const std::string_view before = text.substr(0, stop);
    const auto breaks = std::count(before.begin(), before.end(), '\n');
    const std::size_t line = 1 + static_cast<std::size_t>(breaks);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = stop - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string& error) {
    // Handlers are tried in order, so the base class exception has to stay last.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = "not valid JSON at " + Where(text, e.byte);
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range&) {
        error = "not valid JSON: a number beyond the range of a double";
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        error = "not valid JSON";
        return std::nullopt;
    }
}

std::string JsonText::Excerpt(const nlohmann::json& value) {
    if (value.is_array())
        return "an array";
    if (value.is_object())
        return "an object";
    // The replace handler keeps dump from throwing on invalid UTF-8. The limit counts bytes,
    // including a string's quotes.
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > kExcerptLength ? text.substr(0, kExcerptLength) + "..." : text;
}

}  // namespace engine
