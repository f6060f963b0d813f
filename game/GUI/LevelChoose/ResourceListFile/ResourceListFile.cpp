/*
 * Reads a JSON list of resource paths once, in the constructor, and keeps the usable entries. A
 * problem with the file as a whole ends the reading with paths_ empty, whereas a bad entry is
 * skipped and the rest still counts. Every problem goes through Fail, so nothing is thrown at the
 * caller on purpose and an empty list is a normal result.
 */
#include "game/GUI/LevelChoose/ResourceListFile/ResourceListFile.h"

#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"

ResourceListFile::ResourceListFile(engine::ResourceLoader& resources, std::string listPath,
                                   Report report)
    : resources_(resources), listPath_(std::move(listPath)), report_(std::move(report)) {
    // Runs in the body, when all members exist, since Read may already need report_ and paths_.
    Read();
}

void ResourceListFile::Read() {
    const engine::PathPolicy::Result file = resources_.GetPaths().Resolve(listPath_);
    if (!file) {
        Fail(file.error);
        return;
    }
    std::string text;
    std::string error;
    if (!engine::AtomicFile::Read(file.full, text, error)) {
        Fail("the list is missing");
        return;
    }
    std::optional<nlohmann::json> parsed = engine::JsonText::Parse(text, error);
    if (!parsed) {
        Fail(error);
        return;
    }
    const nlohmann::json& list = *parsed;
    if (!list.is_array()) {
        Fail("expected an array of resource paths");
        return;
    }
    // The index in the message counts from 0: for ["a", 5, "b"] it names [1], and "a" and "b" are
    // kept in order.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_string())
            paths_.push_back(list[i].get<std::string>());
        else
            Fail(std::string(1, '[')
                     .append(std::to_string(i))
                     .append("]: expected a resource path, left out"));
    }
}

// Puts the list's path in front, so messages from several lists can be told apart.
void ResourceListFile::Fail(const std::string& message) const {
    const std::string line = listPath_ + ": " + message;
    if (report_)
        report_(line);
    else
        std::cerr << line << '\n';
}
