/*
 * Reads a JSON manifest and turns each entry into a PNG under the data root. For each picture,
 * Layers builds one sprite per layer under a common parent, ScenePortrait renders that node, and
 * the result is saved before the next entry starts. The first failure ends the run with an
 * exception, and pictures saved before it stay on disk.
 */
#include "tools/portrait/SkeletonPictures.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Node2D.h"
#include "skeleton/SkeletonSprite.h"

namespace portrait {

namespace {

using nlohmann::json;

// Only a missing key gives the fallback; a key that is present but holds fewer than two numbers
// throws from at().
engine::Vector2 Pair(const json& picture, const char* key, engine::Vector2 fallback) {
    if (!picture.contains(key))
        return fallback;
    return {picture[key].at(0).get<float>(), picture[key].at(1).get<float>()};
}

std::unique_ptr<skeleton::SkeletonSprite> Sprite(ScenePortrait& portrait, const json& layer) {
    const std::string path = layer.at("skeleton").get<std::string>();
    auto data = portrait.Services().Skeletons().Load(path);
    if (!data)
        throw std::runtime_error("the skeleton '" + path + "' does not load");
    auto sprite = std::make_unique<skeleton::SkeletonSprite>("Picture");
    sprite->SetSkeletonData(data);
    // The named skins are merged into one fresh skin, since the sprite wears a single skin at a
    // time. They are added in manifest order, and an unknown name throws instead of leaving a part
    // out.
    skeleton::Skin skin = skeleton::SkeletonSprite::NewSkin("Current");
    for (const json& name : layer.at("skins")) {
        const skeleton::Skin* part = sprite->FindSkin(name.get<std::string>());
        if (!part)
            throw std::runtime_error("'" + path + "' has no skin " + name.dump());
        skin.AddSkin(*part);
    }
    sprite->SetSkin(skin);
    sprite->SetPosition(Pair(layer, "at", {}));
    const float scale = layer.value("scale", 1.0f);
    sprite->SetScale({scale, scale});
    return sprite;
}

std::unique_ptr<engine::Node> Layers(ScenePortrait& portrait, const json& picture) {
    auto layers = std::make_unique<engine::Node2D>("Layers");
    for (const json& layer : picture.at("layers"))
        layers->AddChild(Sprite(portrait, layer));
    return layers;
}

}  // namespace

std::vector<std::string> SkeletonPictures::Write(ScenePortrait& portrait,
                                                 const std::filesystem::path& manifest,
                                                 const std::filesystem::path& dataRoot) {
    std::ifstream file(manifest);
    if (!file)
        throw std::runtime_error(manifest.string() + ": cannot open the file");
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object, so it
    // meets the same error below as a wrong layout.
    const json document = json::parse(file, nullptr, false);
    if (!document.is_object() || !document.contains("pictures"))
        throw std::runtime_error(manifest.string() + ": expected {\"pictures\": [...]}");
    std::vector<std::string> written;
    for (const json& picture : document["pictures"]) {
        const std::string path = picture.value("path", "");
        try {
            const engine::Vector2 size = Pair(picture, "size", {});
            // Origin zero and scale 1 make a layer's "at" a pixel position counted from the
            // picture's top left corner. The casts drop fractions, so a width of 100.7 gives 100.
            SurfacePtr drawn = portrait.Render(
                Layers(portrait, picture), {static_cast<int>(size.x), static_cast<int>(size.y)}, {},
                1.0f);
            ScenePortrait::SavePng(*drawn, (dataRoot / path).string());
        } catch (const std::exception& error) {
            // Errors from JSON access, rendering and saving all arrive here and are rethrown with
            // the manifest and picture named.
            throw std::runtime_error(manifest.string() + ": picture '" + path + "': " + error.what());
        }
        // Reached only once the file is saved; the path is kept as the manifest gives it, relative
        // to the data root.
        written.push_back(path);
    }
    return written;
}

}  // namespace portrait
