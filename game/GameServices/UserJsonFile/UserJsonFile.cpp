/*
 * Reads and writes the user's JSON files. Read separates a file that does not exist, which is
 * silent, from a damaged one, which goes through KeepAside; both give nullopt.
 */
#include "game/GameServices/UserJsonFile/UserJsonFile.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"

std::optional<nlohmann::json> UserJsonFile::Read(const std::string& path) {
    std::error_code ec;
    // With the error code passed in, a failed check does not throw and counts as no file.
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    std::string text;
    std::string error;
    if (!engine::AtomicFile::Read(path, text, error)) {
        KeepAside(path, error);
        return std::nullopt;
    }
    std::optional<nlohmann::json> contents = engine::JsonText::Parse(text, error);
    if (!contents)
        KeepAside(path, error);
    return contents;
}

void UserJsonFile::KeepAside(const std::string& path, const std::string& reason) {
    std::string keptAs;
    std::string error;
    // If the move fails, the message says so and the caller still goes on with defaults.
    if (!engine::AtomicFile::KeepAside(path, keptAs, error)) {
        std::cerr << path << ": damaged (" << reason << "), and it cannot be kept aside: " << error
                  << "; using defaults\n";
        return;
    }
    std::cerr << path << ": damaged (" << reason << "); kept as " << keptAs << ", using defaults\n";
}

bool UserJsonFile::Write(const std::string& path, const nlohmann::json& contents) {
    std::string error;
    // Indented by two spaces and ended with a newline, so it stays readable by hand.
    if (engine::AtomicFile::Write(path, contents.dump(2) + "\n", error))
        return true;
    std::cerr << "cannot save: " << error << '\n';
    return false;
}
