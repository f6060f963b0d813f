/*
 * Builds fault messages from a stack of frames, each holding a file and a field path. Scopes push
 * and pop frames as they nest; Report prefixes its text with the top frame, hands it to the
 * handler and stores it.
 */
#include "game/Config/ConfigReporter/ConfigReporter.h"

#include <iostream>
#include <sstream>

#include "engine/core/Resource.h"

ConfigReporter::Scope::Scope(ConfigReporter& reporter, const engine::Resource& resource,
                             std::string field)
    : reporter_(reporter) {
    reporter_.Push(resource, field);
}

ConfigReporter::Scope::~Scope() {
    reporter_.Pop();
}

// This root frame stays under every Scope, so frames_.back() has something to return.
ConfigReporter::ConfigReporter(std::string file)
    : frames_{{std::move(file), {}}},
      handler_([](const std::string& message) { std::cerr << message << '\n'; }) {}

void ConfigReporter::Report(std::string_view field, std::string_view message) {
    const Frame& frame = frames_.back();
    std::string text;
    if (!frame.file.empty())
        text = frame.file + ": ";
    if (!frame.path.empty())
        text += frame.path + ".";
    text += std::string(field) + ": " + std::string(message);
    if (handler_)
        handler_(text);
    messages_.push_back(std::move(text));
}

std::string ConfigReporter::Item(std::string_view name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

void ConfigReporter::Push(const engine::Resource& resource, const std::string& field) {
    if (!resource.GetPath().empty()) {
        frames_.push_back({resource.GetPath(), {}});
        return;
    }
    const Frame& parent = frames_.back();
    // The new frame is built in full before push_back can reallocate and invalidate parent.
    frames_.push_back({parent.file, parent.path.empty() ? field : parent.path + "." + field});
}

std::string ConfigReporter::Number(float value) {
    std::ostringstream text;
    // Stream output drops trailing zeros: 2.5 stays 2.5, where std::to_string gives 2.500000.
    text << value;
    return text.str();
}
