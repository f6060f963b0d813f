#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/texturegen/TextureEntry.h"

namespace texturegen {

// The pictures to paint, read from a JSON manifest of the form
// {"font": "/usr/share/fonts/...ttf", "textures": [{"path": "Assets/Texture/...png",
//  "kind": "checker", "size": [64, 64], "colors": ["#ff00ff", "#00ff00"], ...}, ...]}.
// Every key of an entry must be one its kind uses, so a typing slip is reported, not ignored.
class TextureManifest {
public:
    // Throws std::runtime_error naming the file and the entry when something is wrong.
    static TextureManifest Load(const std::filesystem::path& file);
    static TextureManifest Parse(const nlohmann::json& document, const std::string& fileName);

    const std::string& Font() const { return font_; }
    const std::vector<TextureEntry>& Textures() const { return textures_; }

private:
    explicit TextureManifest(std::string fileName) : fileName_(std::move(fileName)) {}

    void AddEntry(const nlohmann::json& entry, std::size_t index);
    void ReadKindFields(TextureEntry& texture);
    const nlohmann::json& Take(const char* key);
    std::string ReadString(const char* key);
    // A key without a fallback is required.
    int ReadInt(const char* key, std::optional<int> fallback, int min, int max);
    engine::Vector2i ReadPair(const char* key, int min);
    void ReadColors(TextureEntry& texture, std::size_t min, std::size_t max);
    [[noreturn]] void Fail(const std::string& message) const;

    std::string fileName_;
    std::string font_;
    std::vector<TextureEntry> textures_;
    std::set<std::string> paths_;
    // The entry being read, its description for messages and the keys not yet used.
    const nlohmann::json* entry_ = nullptr;
    std::string context_;
    std::set<std::string> unusedKeys_;
};

}  // namespace texturegen
