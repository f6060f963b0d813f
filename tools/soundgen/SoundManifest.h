#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soundgen/SoundFile.h"

namespace soundgen {

// The list of sounds to generate, read from a JSON manifest of the form
// {"sounds": [{"path": "Assets/Audio/...ogg", "wave": "square", "frequency": 440, ...}, ...]}.
// An entry whose path ends with "/" is a sound set: a folder of variants named after it
// (".../Fire/" gives Fire1.ogg, Fire2.ogg, ...), each a little higher in pitch than the last.
class SoundManifest {
public:
    // Throws std::runtime_error naming the file and the entry when something is wrong.
    static SoundManifest Load(const std::filesystem::path& file);
    static SoundManifest Parse(const nlohmann::json& document, const std::string& fileName);

    const std::vector<SoundFile>& Files() const { return files_; }

private:
    explicit SoundManifest(std::string fileName) : fileName_(std::move(fileName)) {}

    void AddEntry(const nlohmann::json& entry, std::size_t index);
    SoundRecipe ReadRecipe(const nlohmann::json& entry) const;
    std::vector<double> ReadNotes(const nlohmann::json& notes) const;
    double ReadNumber(const nlohmann::json& entry, const char* key, double fallback, double min,
                      double max) const;
    void AddSet(const std::string& folder, const SoundRecipe& recipe, int variants);
    void AddFile(std::string path, SoundRecipe recipe);
    [[noreturn]] void Fail(const std::string& message) const;

    std::string fileName_;
    std::string context_;
    std::vector<SoundFile> files_;
    std::set<std::string> paths_;
};

}  // namespace soundgen
