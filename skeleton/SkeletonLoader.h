/*
 * Declares a parser that is used once per document: LoadText creates a private loader, lets
 * ReadRoot walk the JSON and returns the data or the error. The Read methods follow the nesting of
 * the document and add what they read to data_, while the small field readers at the end check
 * types and fill single values. They report failure by their return value and leave the text in
 * error_.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Texture.h"
#include "skeleton/BoneTimeline.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonLoadResult.h"

namespace skeleton {

// Reads our skeleton JSON format (skeleton/README.md). Bad data gives an error naming the
// file and the item; nothing throws.
class SkeletonLoader {
public:
    // Gives the texture of a region attachment's path; null fails the load.
    using TextureResolver =
        std::function<std::shared_ptr<const engine::Texture>(const std::string& path)>;

    // Without a resolver, region attachments have no texture and draw as plain quads.
    static SkeletonLoadResult LoadFile(const std::string& path,
                                       const TextureResolver& textures = {});
    // `fileName` only names the source in errors.
    static SkeletonLoadResult LoadText(std::string_view text, const std::string& fileName,
                                       const TextureResolver& textures = {});

private:
    using Json = nlohmann::json;

    // Private, because a loader holds the state of a single load and is not meant to be used
    // again.
    SkeletonLoader(const std::string& fileName, const TextureResolver& textures);

    // Must run before the result is taken, and only once, since it adds to whatever data_ already
    // holds.
    bool ReadRoot(const Json& root);
    bool ReadBone(const Json& bone, std::size_t index);
    bool ReadSlot(const Json& slot, std::size_t index);
    bool ReadSkin(const std::string& name, const Json& skin);
    // `item` is the text of the enclosing skin; the slot name is added to it for errors further
    // down.
    bool ReadSkinSlot(Skin& skin, const std::string& item, const std::string& slotName,
                      const Json& attachments);
    // Here and in the three readers for the single kinds, null means that the error has been
    // recorded.
    std::shared_ptr<const Attachment> ReadAttachment(const std::string& item,
                                                     const std::string& name, const Json& json);
    std::shared_ptr<const Attachment> ReadPolygon(const std::string& item, const std::string& name,
                                                  const Json& json);
    bool ReadVertices(const std::string& item, const Json& json, std::vector<engine::Vector2>& out);
    std::shared_ptr<const Attachment> ReadMesh(const std::string& item, const std::string& name,
                                               const Json& json);
    std::shared_ptr<const Attachment> ReadRegion(const std::string& item, const std::string& name,
                                                 const Json& json);
    bool ReadAnimation(const std::string& name, const Json& json);
    bool ReadBoneTimelines(Animation& animation, const std::string& item, const Json& bones);
    // `property` decides which fields a key has and what an absent one means; `duration` is the
    // upper limit for key times.
    bool ReadBoneKeys(const std::string& item, BoneTimeline::Property property, float duration,
                      const Json& keys, std::vector<BoneTimeline::Key>& out);
    bool ReadSlotTimelines(Animation& animation, const std::string& item, const Json& slots);
    bool ReadAttachmentKeys(Animation& animation, int slot, const std::string& item,
                            const Json& keys);
    bool ReadColorKeys(Animation& animation, int slot, const std::string& item, const Json& keys);
    bool ReadEvents(Animation& animation, const std::string& item, const Json& events);

    // Field readers: optional ones leave `out` untouched when the key is absent. Each
    // returns false after recording the error.
    bool Fail(const std::string& item, const std::string& message);
    // The two Expect checks look at the value itself, not at a member of it, so they come before
    // the field readers are used on it.
    bool ExpectObject(const Json& value, const std::string& item);
    bool ExpectArray(const Json& value, const std::string& item);
    bool Number(const Json& object, const char* key, const std::string& item, float& out);
    bool RequiredNumber(const Json& object, const char* key, const std::string& item, float& out);
    bool Integer(const Json& object, const char* key, const std::string& item, int& out);
    bool Text(const Json& object, const char* key, const std::string& item, std::string& out);
    bool RequiredText(const Json& object, const char* key, const std::string& item,
                      std::string& out);
    bool ColorField(const Json& object, const char* key, const std::string& item,
                    engine::Color& out);
    // `out` must have room for `count` floats and should hold the defaults beforehand.
    bool Numbers(const Json& object, const char* key, const std::string& item, std::size_t count,
                 float* out);
    bool CurveField(const Json& object, const std::string& item, Curve& out);
    // `previous` is the time of the key before, or 0 when there is none or the order does not
    // matter.
    bool KeyTime(const Json& key, const std::string& item, float duration, float previous,
                 float& out);

    std::string fileName_;
    // A reference, not a copy, so the resolver must outlive the loader. Even the default argument
    // of LoadText does, as a temporary lives until the end of the calling expression.
    const TextureResolver& textures_;
    // Holds one message, since reading stops at the first failure.
    std::string error_;
    // Non-const while reading, and also the table in which names are looked up, so it holds just
    // what has been read so far.
    std::shared_ptr<SkeletonData> data_;
};

}  // namespace skeleton
