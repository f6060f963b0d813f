/*
 * Turns the JSON manifest into a list of checked entries and stops at the first error. For each
 * entry, AddEntry points entry_ at the JSON object and puts its keys in unusedKeys_; the Read
 * methods fetch values through Take, which crosses the key off. A key still listed at the end is
 * an error, so a new field has to be read through these methods. context_ holds the place that
 * Fail puts in its message.
 */
#include "tools/texturegen/TextureManifest.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace texturegen {

namespace {
// Caps both numbers of every pair. Origin + cell x grid then reaches at most 4096 + 4096 x 4096,
// which fits in an int.
constexpr int kMaxSide = 4096;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The ".." test looks at whole path components: "ui/a..b.png" passes and "ui/../a.png" does not.
// The extension must match exactly, so ".PNG" is refused.
bool IsSafeRelativePng(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) {
        return false;
    }
    std::filesystem::path parts(path);
    if (std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part == ".."; })) {
        return false;
    }
    return parts.extension() == ".png";
}

// A new kind needs a row here, a case in ReadKindFields and in TextureBuilder::Build, and its name
// in the "unknown kind" message, which is written by hand.
const std::vector<std::pair<std::string, TextureKind>> kKinds = {
    {"solid", TextureKind::Solid},     {"frame", TextureKind::Frame},
    {"button", TextureKind::Button},   {"card", TextureKind::Card},
    {"checker", TextureKind::Checker}, {"lawn", TextureKind::Lawn},
    {"text", TextureKind::Text}};
}  // namespace

TextureManifest TextureManifest::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot open the texture manifest");
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
    return Parse(document, file.string());
}

TextureManifest TextureManifest::Parse(const nlohmann::json& document,
                                       const std::string& fileName) {
    TextureManifest manifest(fileName);
    // Exactly two members with both names present means that any extra top-level key is refused.
    // The object test must come first, and the later lookups rely on the keys being there.
    if (!document.is_object() || document.size() != 2 || !document.contains("font") ||
        !document["font"].is_string() || !document.contains("textures") ||
        !document["textures"].is_array()) {
        manifest.Fail("expected an object with a \"font\" path and a \"textures\" array");
    }
    manifest.font_ = document["font"];
    const nlohmann::json& textures = document["textures"];
    for (std::size_t i = 0; i < textures.size(); ++i) {
        manifest.AddEntry(textures[i], i);
    }
    return manifest;
}

void TextureManifest::AddEntry(const nlohmann::json& entry, std::size_t index) {
    // Set before the first check so that even a non-object is reported by index; once the path is
    // read the context becomes textures[3] "ui/a.png".
    context_ = "textures[" + std::to_string(index) + "]";
    if (!entry.is_object())
        Fail("expected an object");
    // Every Read call below works on entry_ and unusedKeys_, so both are set up first. The pointer
    // refers into the caller's document and makes no copy.
    entry_ = &entry;
    unusedKeys_.clear();
    for (const auto& [key, value] : entry.items())
        unusedKeys_.insert(key);

    TextureEntry texture;
    texture.path = ReadString("path");
    context_ += ' ';
    context_ += Quoted(texture.path);
    if (!IsSafeRelativePng(texture.path)) {
        Fail("the path must be relative, without \"..\", and end in .png");
    }
    if (!paths_.insert(texture.path).second)
        Fail("the path is listed twice");
    // An optional remark: reading it checks that it is text and marks it as used, and the value is
    // dropped.
    if (entry.contains("note"))
        ReadString("note");
    std::string kind = ReadString("kind");
    auto found = std::find_if(kKinds.begin(), kKinds.end(),
                              [&](const auto& known) { return known.first == kind; });
    if (found == kKinds.end()) {
        Fail("unknown kind " + Quoted(kind) +
             " (expected solid, frame, button, card, checker, lawn or text)");
    }
    texture.kind = found->second;
    // The size has to be known before the kind's fields, because the border limit and the lawn
    // check are computed from it.
    texture.size = ReadPair("size", 1);
    ReadKindFields(texture);
    if (!unusedKeys_.empty()) {
        Fail("key " + Quoted(*unusedKeys_.begin()) + " is not used by kind " + Quoted(kind));
    }
    textures_.push_back(std::move(texture));
}

void TextureManifest::ReadKindFields(TextureEntry& texture) {
    // Half the shorter side: a 64 x 32 picture allows 16, where the top and bottom strips of a
    // frame just meet.
    int maxBorder = std::min(texture.size.x, texture.size.y) / 2;
    switch (texture.kind) {
        case TextureKind::Solid:
            ReadColors(texture, 1, 1);
            break;
        case TextureKind::Frame:
            ReadColors(texture, 2, 2);
            texture.border = ReadInt("border", 2, 1, maxBorder);
            break;
        case TextureKind::Button:
        case TextureKind::Card:
            ReadColors(texture, 4, 4);
            texture.border = ReadInt("border", 3, 1, maxBorder);
            break;
        case TextureKind::Checker:
            ReadColors(texture, 2, 2);
            texture.cell = ReadPair("cell", 1);
            break;
        case TextureKind::Lawn:
            ReadColors(texture, 3, 3);
            texture.origin = ReadPair("origin", 0);
            texture.cell = ReadPair("cell", 1);
            texture.grid = ReadPair("grid", 1);
            // Touching the edge is allowed: origin 10 with 9 cells of 32 needs a width of at least
            // 298.
            if (texture.origin.x + texture.cell.x * texture.grid.x > texture.size.x ||
                texture.origin.y + texture.cell.y * texture.grid.y > texture.size.y) {
                Fail("the lawn (origin + cell x grid) does not fit in \"size\"");
            }
            break;
        case TextureKind::Text:
            ReadColors(texture, 1, 2);
            texture.label = ReadString("label");
            if (texture.label.empty())
                Fail("\"label\" must not be empty");
            texture.fontSize = ReadInt("fontSize", std::nullopt, 4, 512);
            // The default is 2 with an outline colour and 0 without, so the colours must be read
            // before this.
            texture.border = ReadInt("border", texture.colors.size() == 2 ? 2 : 0, 0, 32);
            break;
    }
}

// Returns a reference into the document. The presence check is needed because looking up a missing
// key in a const JSON object is not allowed.
const nlohmann::json& TextureManifest::Take(const char* key) {
    if (!entry_->contains(key))
        Fail("needs " + Quoted(key));
    unusedKeys_.erase(key);
    return (*entry_)[key];
}

std::string TextureManifest::ReadString(const char* key) {
    const nlohmann::json& value = Take(key);
    if (!value.is_string())
        Fail(Quoted(key) + " must be text");
    return value.get<std::string>();
}

// The fallback applies only when the key is absent; a present value of the wrong type is still an
// error. Passing nullopt makes the key required, as for fontSize.
int TextureManifest::ReadInt(const char* key, std::optional<int> fallback, int min, int max) {
    if (!entry_->contains(key) && fallback)
        return *fallback;
    const nlohmann::json& value = Take(key);
    if (!value.is_number_integer() || value.get<int>() < min || value.get<int>() > max) {
        Fail(Quoted(key) + " must be a whole number from " + std::to_string(min) + " to " +
             std::to_string(max));
    }
    return value.get<int>();
}

// The caller picks the lower limit: 0 for an origin, 1 for sizes, cells and grids, which Checker
// needs to finish its loops.
engine::Vector2i TextureManifest::ReadPair(const char* key, int min) {
    const nlohmann::json& value = Take(key);
    auto inRange = [&](const nlohmann::json& n) {
        return n.is_number_integer() && n.get<int>() >= min && n.get<int>() <= kMaxSide;
    };
    // The array and length tests come first, so both elements exist when inRange looks at them.
    if (!value.is_array() || value.size() != 2 || !inRange(value[0]) || !inRange(value[1])) {
        Fail(Quoted(key) + " must be two whole numbers [x, y] from " + std::to_string(min) +
             " to " + std::to_string(kMaxSide));
    }
    return {value[0].get<int>(), value[1].get<int>()};
}

// Order is kept, since a colour's position decides its role for the kind.
void TextureManifest::ReadColors(TextureEntry& texture, std::size_t min, std::size_t max) {
    const nlohmann::json& value = Take("colors");
    std::string count =
        min == max ? std::to_string(min) : std::to_string(min) + " or " + std::to_string(max);
    if (!value.is_array() || value.size() < min || value.size() > max) {
        Fail("\"colors\" must be an array of " + count + " colours");
    }
    for (const nlohmann::json& hex : value) {
        // A value that is not text becomes an empty result, so it shares the error for malformed
        // colours.
        auto color =
            hex.is_string() ? engine::Color::FromHex(hex.get<std::string>()) : std::nullopt;
        if (!color)
            Fail("bad colour " + hex.dump() + " (expected \"#rrggbb\" or \"#rrggbbaa\")");
        texture.colors.push_back(*color);
    }
}

// Always throws, and callers rely on that: AddEntry uses the found kind straight after its check.
// Before the first entry context_ is empty and the message names only the file.
void TextureManifest::Fail(const std::string& message) const {
    std::string where = context_.empty() ? "" : context_ + ": ";
    throw std::runtime_error(fileName_ + ": " + where + message);
}

}  // namespace texturegen
