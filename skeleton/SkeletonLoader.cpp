/*
 * Turns the text of a skeleton JSON document into a SkeletonData, or into the first error met.
 * LoadFile reads the bytes and passes them to LoadText, which parses them and runs ReadRoot on a
 * fresh loader. The sections are read in a fixed order, because slots look up bones, skins look up
 * slots and animations look up both in data_. On the way down the readers build a longer and
 * longer `item` text that says where they are, and Fail puts it in the message. A false or null
 * result goes straight back up and ends the load.
 */
#include "skeleton/SkeletonLoader.h"

#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "skeleton/MeshAttachment.h"
#include "skeleton/PolygonAttachment.h"
#include "skeleton/RegionAttachment.h"

namespace skeleton {

namespace {

// Angles are degrees in the file and radians in the data: 90 becomes about 1.5708.
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

// Stream output drops trailing zeros, so 0.5f gives "0.5 s" where std::to_string would give
// "0.500000".
std::string Seconds(float value) {
    std::ostringstream text;
    text << value << " s";
    return text.str();
}

// Names an entry by its place, as in bones[2], for errors met before its own name has been read.
std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

// data_ starts as an empty skeleton that the readers fill in place.
SkeletonLoader::SkeletonLoader(const std::string& fileName, const TextureResolver& textures)
    : fileName_(fileName), textures_(textures), data_(std::make_shared<SkeletonData>()) {}

SkeletonLoadResult SkeletonLoader::LoadFile(const std::string& path,
                                            const TextureResolver& textures) {
    // Binary mode passes the bytes on as they are on disk, without line end conversion on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {nullptr, path + ": cannot open the file"};
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path, textures);
}

SkeletonLoadResult SkeletonLoader::LoadText(std::string_view text, const std::string& fileName,
                                            const TextureResolver& textures) {
    // Syntax errors come back through parseError. No item is known at this stage, so the message
    // has just the file name in front.
    std::string parseError;
    const std::optional<Json> root = engine::JsonText::Parse(text, parseError);
    if (!root)
        return {nullptr, fileName + ": " + parseError};
    SkeletonLoader loader(fileName, textures);
    // After a failure the half-filled data_ goes away with the loader, so a caller gets either a
    // whole skeleton or none.
    if (!loader.ReadRoot(*root))
        return {nullptr, loader.error_};
    // The result holds the skeleton as const, so it can no longer be changed through what the
    // caller receives.
    return {std::move(loader.data_), {}};
}

bool SkeletonLoader::ReadRoot(const Json& root) {
    if (!ExpectObject(root, "the document"))
        return false;
    // A document without 'type' passes, since the default equals the one accepted value.
    std::string type = "SkeletonData";
    if (!Text(root, "type", "the document", type))
        return false;
    if (type != "SkeletonData") {
        return Fail("the document", "type " + Quoted(type) + " is not 'SkeletonData'");
    }
    // 'bones' is the one required section, though an empty array passes. The other three may be
    // left out.
    if (!root.contains("bones"))
        return Fail("the document", "missing 'bones'");
    const Json& bones = root["bones"];
    if (!ExpectArray(bones, "bones"))
        return false;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!ReadBone(bones[i], i))
            return false;
    }
    if (root.contains("slots")) {
        const Json& slots = root["slots"];
        if (!ExpectArray(slots, "slots"))
            return false;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!ReadSlot(slots[i], i))
                return false;
        }
    }
    if (root.contains("skins")) {
        const Json& skins = root["skins"];
        if (!ExpectObject(skins, "skins"))
            return false;
        // nlohmann's json keeps object members sorted by key, so skins are added in name order,
        // not file order: with "red" written before "blue", "blue" is still added first. The same
        // holds for animations below.
        for (const auto& [name, skin] : skins.items()) {
            if (!ReadSkin(name, skin))
                return false;
        }
    }
    if (root.contains("animations")) {
        const Json& animations = root["animations"];
        if (!ExpectObject(animations, "animations"))
            return false;
        for (const auto& [name, animation] : animations.items()) {
            if (!ReadAnimation(name, animation))
                return false;
        }
    }
    return true;
}

bool SkeletonLoader::ReadBone(const Json& json, std::size_t index) {
    std::string item = Indexed("bones", index);
    if (!ExpectObject(json, item))
        return false;
    BoneData bone;
    if (!RequiredText(json, "name", item, bone.name))
        return false;
    item = "bone " + Quoted(bone.name);
    // Parents, slots and animations refer to bones by name, so a second bone of the same name
    // would make those references ambiguous.
    if (data_->FindBoneIndex(bone.name) >= 0)
        return Fail(item, "defined twice");
    std::string parent;
    if (!Text(json, "parent", item, parent))
        return false;
    // Presence decides whether there is a parent, not an empty string, so a root bone leaves the
    // key out. A bone that names itself fails as well, because it is not in data_ yet.
    if (json.contains("parent")) {
        // Parents must come first, so world transforms can be computed in list order.
        bone.parent = data_->FindBoneIndex(parent);
        if (bone.parent < 0)
            return Fail(item, "unknown parent bone " + Quoted(parent));
    }
    // Absent fields keep their defaults: 0 here for the rotation, and what BoneData starts with
    // for position and scale.
    float degrees = 0.0f;
    if (!Number(json, "x", item, bone.x) || !Number(json, "y", item, bone.y) ||
        !Number(json, "rotation", item, degrees) || !Number(json, "scaleX", item, bone.scaleX) ||
        !Number(json, "scaleY", item, bone.scaleY)) {
        return false;
    }
    bone.rotation = degrees * kRadiansPerDegree;
    // Added last, so later entries can find only bones that were read completely.
    data_->AddBone(std::move(bone));
    return true;
}

bool SkeletonLoader::ReadSlot(const Json& json, std::size_t index) {
    std::string item = Indexed("slots", index);
    if (!ExpectObject(json, item))
        return false;
    SlotData slot;
    if (!RequiredText(json, "name", item, slot.name))
        return false;
    item = "slot " + Quoted(slot.name);
    if (data_->FindSlotIndex(slot.name) >= 0)
        return Fail(item, "defined twice");
    std::string bone;
    if (!RequiredText(json, "bone", item, bone))
        return false;
    // By now all bones are in data_, so a miss means a wrong name and not a wrong order within the
    // file.
    slot.bone = data_->FindBoneIndex(bone);
    if (slot.bone < 0)
        return Fail(item, "unknown bone " + Quoted(bone));
    std::string attachment;
    if (!Text(json, "attachment", item, attachment))
        return false;
    // An absent or empty name leaves attachmentName at its default. The name is not compared with
    // the skins here, since they are read after the slots.
    if (!attachment.empty())
        slot.attachmentName = data_->InternAttachmentName(attachment);
    if (!ColorField(json, "color", item, slot.color))
        return false;
    data_->AddSlot(std::move(slot));
    return true;
}

bool SkeletonLoader::ReadSkin(const std::string& name, const Json& json) {
    const std::string item = "skin " + Quoted(name);
    if (!ExpectObject(json, item))
        return false;
    // Filled on its own and added to data_ only after the last slot in it has been read without
    // error.
    Skin skin(name);
    for (const auto& [slotName, attachments] : json.items()) {
        if (!ReadSkinSlot(skin, item, slotName, attachments))
            return false;
    }
    data_->AddSkin(std::move(skin));
    return true;
}

bool SkeletonLoader::ReadSkinSlot(Skin& skin, const std::string& skinItem,
                                  const std::string& slotName, const Json& attachments) {
    const std::string item = skinItem + " slot " + Quoted(slotName);
    const int slot = data_->FindSlotIndex(slotName);
    // The error is filed under the skin, since there is no such slot to file it under.
    if (slot < 0)
        return Fail(skinItem, "unknown slot " + Quoted(slotName));
    if (!ExpectObject(attachments, item))
        return false;
    for (const auto& [name, json] : attachments.items()) {
        std::shared_ptr<const Attachment> attachment =
            ReadAttachment(item + " attachment " + Quoted(name), name, json);
        // The reader has already recorded the error, so null is just passed on as false.
        if (!attachment)
            return false;
        // The name goes through the same InternAttachmentName call as the slots' own attachment
        // and the attachment keys, which is what lets those refer to this entry.
        skin.SetAttachment(slot, data_->InternAttachmentName(name), std::move(attachment));
    }
    return true;
}

// Picks the reader by an exact, case-sensitive match on 'type'. There is no default kind, so
// leaving 'type' out is an error.
std::shared_ptr<const Attachment> SkeletonLoader::ReadAttachment(const std::string& item,
                                                                 const std::string& name,
                                                                 const Json& json) {
    if (!ExpectObject(json, item))
        return nullptr;
    std::string type;
    if (!RequiredText(json, "type", item, type))
        return nullptr;
    if (type == "polygon")
        return ReadPolygon(item, name, json);
    if (type == "mesh")
        return ReadMesh(item, name, json);
    if (type == "region")
        return ReadRegion(item, name, json);
    // Fail returns a bool, which cannot stand for a null pointer here, so the null is returned on
    // its own.
    Fail(item, "unknown type " + Quoted(type) + " (expected 'polygon', 'mesh' or 'region')");
    return nullptr;
}

std::shared_ptr<const Attachment> SkeletonLoader::ReadPolygon(const std::string& item,
                                                              const std::string& name,
                                                              const Json& json) {
    std::vector<engine::Vector2> vertices;
    if (!ReadVertices(item, json, vertices))
        return nullptr;
    // Keeps the default of Color when the field is absent.
    engine::Color color;
    if (!ColorField(json, "color", item, color))
        return nullptr;
    // Created as non-const so the outline and label can still be set; returning it converts it to
    // a pointer to const.
    auto polygon = std::make_shared<PolygonAttachment>(name, std::move(vertices), color);
    // The 'outline' colour is what turns the outline on. Without it, 'outlineWidth' is not even
    // read, so a wrong value there raises no error.
    if (json.contains("outline")) {
        PolygonAttachment::Outline outline;
        if (!ColorField(json, "outline", item, outline.color) ||
            !Number(json, "outlineWidth", item, outline.width)) {
            return nullptr;
        }
        polygon->SetOutline(outline);
    }
    if (json.contains("label")) {
        const Json& label = json["label"];
        const std::string labelItem = item + " label";
        // Only 'text' is required; size and colour keep the defaults of Label when absent.
        PolygonAttachment::Label text;
        if (!ExpectObject(label, labelItem) || !RequiredText(label, "text", labelItem, text.text) ||
            !Integer(label, "size", labelItem, text.fontSize) ||
            !ColorField(label, "color", labelItem, text.color)) {
            return nullptr;
        }
        polygon->SetLabel(std::move(text));
    }
    return polygon;
}

// Used for both polygons and meshes. On failure `out` may hold the points read so far, which the
// callers drop.
bool SkeletonLoader::ReadVertices(const std::string& item, const Json& json,
                                  std::vector<engine::Vector2>& out) {
    if (!json.contains("vertices"))
        return Fail(item, "missing 'vertices'");
    const Json& points = json["vertices"];
    if (!ExpectArray(points, item + " vertices"))
        return false;
    // Three points are the least that can enclose an area.
    if (points.size() < 3)
        return Fail(item, "needs at least 3 vertices");
    out.reserve(points.size());
    for (const Json& point : points) {
        // The order of these tests matters: indexing a const json array past its end is undefined,
        // so the type and size must be known before point[0] and point[1] are touched.
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
            !point[1].is_number()) {
            return Fail(item, "vertices: expected [x, y] pairs of numbers");
        }
        out.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    return true;
}

std::shared_ptr<const Attachment> SkeletonLoader::ReadMesh(const std::string& item,
                                                           const std::string& name,
                                                           const Json& json) {
    std::vector<engine::Vector2> vertices;
    if (!ReadVertices(item, json, vertices))
        return nullptr;
    const auto colors = json.find("colors");
    // A missing list, a wrong type and a wrong count share one message: 4 vertices need exactly 4
    // colours. The test against end() has to come first, because the others dereference the
    // iterator.
    if (colors == json.end() || !colors->is_array() || colors->size() != vertices.size()) {
        Fail(item, "colors: expected one colour per vertex");
        return nullptr;
    }
    std::vector<engine::Color> corners;
    corners.reserve(vertices.size());
    for (const Json& value : *colors) {
        // An entry that is not a string leaves this empty and so fails in the same way as text
        // that FromHex rejects.
        std::optional<engine::Color> color;
        if (value.is_string())
            color = engine::Color::FromHex(value.get<std::string>());
        if (!color) {
            Fail(item, "colors: expected colours \"#rrggbb[aa]\"");
            return nullptr;
        }
        corners.push_back(*color);
    }
    const auto triangles = json.find("triangles");
    const int count = static_cast<int>(vertices.size());
    // True for a non-empty array of whole triples: 6 indices pass, 7 do not. When false, the loop
    // below does not run, which also keeps it from dereferencing an end iterator.
    const bool listed = triangles != json.end() && triangles->is_array() &&
                        !triangles->empty() && triangles->size() % 3 == 0;
    std::vector<int> indices;
    for (std::size_t i = 0; listed && i < triangles->size(); ++i) {
        const Json& index = (*triangles)[i];
        // A bad index ends the loop early and leaves `indices` shorter than the list. With 4
        // vertices, the list [0, 1, 4] stops with two entries stored.
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() >= count)
            break;
        indices.push_back(index.get<int>());
    }
    // The size comparison catches the early end of the loop, so both kinds of failure are reported
    // in one place.
    if (!listed || indices.size() != triangles->size()) {
        Fail(item, "triangles: expected corner indices of the vertices, three per triangle");
        return nullptr;
    }
    return std::make_shared<MeshAttachment>(name, std::move(vertices), std::move(corners),
                                            std::move(indices));
}

std::shared_ptr<const Attachment> SkeletonLoader::ReadRegion(const std::string& item,
                                                             const std::string& name,
                                                             const Json& json) {
    std::string path;
    float region[4] = {0, 0, 0, 0};
    if (!RequiredText(json, "texture", item, path))
        return nullptr;
    // Numbers takes an absent key as success, so a required one has to be tested for beforehand.
    // Otherwise the region would stay all zeros.
    if (!json.contains("region")) {
        Fail(item, "missing 'region'");
        return nullptr;
    }
    if (!Numbers(json, "region", item, 4, region))
        return nullptr;
    // The size defaults to the third and fourth region numbers: a region of [8, 16, 32, 24]
    // without 'size' gives 32 by 24.
    float size[2] = {region[2], region[3]};
    float offset[2] = {0, 0};
    engine::Color color;
    if (!Numbers(json, "size", item, 2, size) || !Numbers(json, "offset", item, 2, offset) ||
        !ColorField(json, "color", item, color)) {
        return nullptr;
    }
    std::shared_ptr<const engine::Texture> texture;
    // An empty std::function tests as false, and calling it would throw std::bad_function_call.
    // Without a resolver the texture stays null and the load goes on; with one, null is an error.
    if (textures_) {
        texture = textures_(path);
        if (!texture) {
            Fail(item, "texture " + Quoted(path) + " could not be loaded");
            return nullptr;
        }
    }
    // The path is handed on along with the texture, so it is known even when no texture was
    // resolved.
    return std::make_shared<RegionAttachment>(
        name, path, std::move(texture), engine::Rect2{region[0], region[1], region[2], region[3]},
        engine::Vector2{size[0], size[1]}, engine::Vector2{offset[0], offset[1]}, color);
}

bool SkeletonLoader::ReadAnimation(const std::string& name, const Json& json) {
    const std::string item = "animation " + Quoted(name);
    if (!ExpectObject(json, item))
        return false;
    float duration = 0.0f;
    if (!RequiredNumber(json, "duration", item, duration))
        return false;
    // The negated form also rejects NaN, which a plain `duration <= 0.0f` would let through.
    if (!(duration > 0.0f))
        return Fail(item, "duration must be greater than 0");
    // The duration has to be known before the timelines are read, since KeyTime checks the keys
    // against it.
    Animation animation(name, duration);
    // The three parts are optional, so an animation with just a duration is still added.
    if (json.contains("bones") && !ReadBoneTimelines(animation, item, json["bones"])) {
        return false;
    }
    if (json.contains("slots") && !ReadSlotTimelines(animation, item, json["slots"])) {
        return false;
    }
    if (json.contains("events") && !ReadEvents(animation, item, json["events"]))
        return false;
    data_->AddAnimation(std::move(animation));
    return true;
}

bool SkeletonLoader::ReadBoneTimelines(Animation& animation, const std::string& animationItem,
                                       const Json& bones) {
    if (!ExpectObject(bones, animationItem + " bones"))
        return false;
    for (const auto& [boneName, timelines] : bones.items()) {
        const std::string item = animationItem + " bone " + Quoted(boneName);
        const int bone = data_->FindBoneIndex(boneName);
        // The whole load fails here, rather than skipping the keys, so a renamed bone shows up as
        // an error.
        if (bone < 0)
            return Fail(animationItem, "keys for a missing bone " + Quoted(boneName));
        if (!ExpectObject(timelines, item))
            return false;
        // An object without timelines adds nothing and is accepted, unlike a timeline with an
        // empty key list.
        for (const auto& [kind, keys] : timelines.items()) {
            // Has no initial value: the branches below either set it or return.
            BoneTimeline::Property property;
            if (kind == "rotate") {
                property = BoneTimeline::Property::Rotate;
            } else if (kind == "translate") {
                property = BoneTimeline::Property::Translate;
            } else if (kind == "scale") {
                property = BoneTimeline::Property::Scale;
            } else {
                return Fail(item, "unknown timeline " + Quoted(kind) +
                                      " (expected 'rotate', 'translate' or 'scale')");
            }
            std::vector<BoneTimeline::Key> parsed;
            if (!ReadBoneKeys(item + " " + kind, property, animation.Duration(), keys, parsed)) {
                return false;
            }
            // Member names are unique within a json object, so a bone gets at most one timeline
            // per property in an animation.
            animation.AddBoneTimeline(BoneTimeline(bone, property, std::move(parsed)));
        }
    }
    return true;
}

// Reads the keys of one timeline. A key's value is always a pair, whatever the property, and an
// empty list fails, so a timeline starts out with at least one key.
bool SkeletonLoader::ReadBoneKeys(const std::string& item, BoneTimeline::Property property,
                                  float duration, const Json& keys,
                                  std::vector<BoneTimeline::Key>& out) {
    if (!ExpectArray(keys, item))
        return false;
    if (keys.empty())
        return Fail(item, "no keys");
    // Starts at the lowest time KeyTime accepts, so the first key is free to sit anywhere in the
    // clip.
    float previous = 0.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyItem = item + " key " + std::to_string(i);
        const Json& json = keys[i];
        BoneTimeline::Key key;
        // The object check comes first so that a key of the wrong type is reported as such and not
        // as a missing 'time'.
        if (!ExpectObject(json, keyItem) || !KeyTime(json, keyItem, duration, previous, key.time) ||
            !CurveField(json, keyItem, key.curve)) {
            return false;
        }
        previous = key.time;
        // A rotation needs its angle, which goes into the first half of the pair while the second
        // stays 0: 45 degrees is stored as about (0.7854, 0).
        if (property == BoneTimeline::Property::Rotate) {
            float degrees = 0.0f;
            if (!RequiredNumber(json, "angle", keyItem, degrees))
                return false;
            key.value = {degrees * kRadiansPerDegree, 0.0f};
        } else {
            // An axis left out means no change, which is 1 for a scale and 0 for a move. With only
            // "x": 2 given, a scale key becomes (2, 1) and a translate key (2, 0).
            const float neutral = property == BoneTimeline::Property::Scale ? 1.0f : 0.0f;
            key.value = {neutral, neutral};
            if (!Number(json, "x", keyItem, key.value.x) ||
                !Number(json, "y", keyItem, key.value.y)) {
                return false;
            }
        }
        out.push_back(key);
    }
    return true;
}

bool SkeletonLoader::ReadSlotTimelines(Animation& animation, const std::string& animationItem,
                                       const Json& slots) {
    if (!ExpectObject(slots, animationItem + " slots"))
        return false;
    for (const auto& [slotName, timelines] : slots.items()) {
        const std::string item = animationItem + " slot " + Quoted(slotName);
        const int slot = data_->FindSlotIndex(slotName);
        // As with bones, a name that is not in data_ fails the load.
        if (slot < 0)
            return Fail(animationItem, "keys for a missing slot " + Quoted(slotName));
        if (!ExpectObject(timelines, item))
            return false;
        for (const auto& [kind, keys] : timelines.items()) {
            bool ok = false;
            if (kind == "attachment") {
                ok = ReadAttachmentKeys(animation, slot, item + " attachment", keys);
            } else if (kind == "color") {
                ok = ReadColorKeys(animation, slot, item + " color", keys);
            } else {
                return Fail(item, "unknown timeline " + Quoted(kind) +
                                      " (expected 'attachment' or 'color')");
            }
            // The key reader has already recorded what went wrong.
            if (!ok)
                return false;
        }
    }
    return true;
}

// No 'curve' is read for these keys, since there is nothing between two attachment names to blend.
bool SkeletonLoader::ReadAttachmentKeys(Animation& animation, int slot, const std::string& item,
                                        const Json& keys) {
    if (!ExpectArray(keys, item))
        return false;
    if (keys.empty())
        return Fail(item, "no keys");
    std::vector<SlotAttachmentTimeline::Key> parsed;
    float previous = 0.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyItem = item + " key " + std::to_string(i);
        const Json& json = keys[i];
        SlotAttachmentTimeline::Key key;
        if (!ExpectObject(json, keyItem) ||
            !KeyTime(json, keyItem, animation.Duration(), previous, key.time)) {
            return false;
        }
        previous = key.time;
        // Null is accepted and leaves attachmentName at its default, but leaving 'name' out is an
        // error, so a forgotten name is not taken for a null.
        if (!json.contains("name"))
            return Fail(keyItem, "missing 'name'");
        const Json& name = json["name"];
        if (name.is_string()) {
            key.attachmentName = data_->InternAttachmentName(name.get<std::string>());
        } else if (!name.is_null()) {
            return Fail(keyItem, "name: expected a string or null");
        }
        parsed.push_back(key);
    }
    // The timeline is handed over only once the last key has passed, so a failure adds no partial
    // timeline.
    animation.AddAttachmentTimeline(SlotAttachmentTimeline(slot, std::move(parsed)));
    return true;
}

// Works like ReadAttachmentKeys, but a colour can be blended, so these keys have a 'curve' as
// well.
bool SkeletonLoader::ReadColorKeys(Animation& animation, int slot, const std::string& item,
                                   const Json& keys) {
    if (!ExpectArray(keys, item))
        return false;
    if (keys.empty())
        return Fail(item, "no keys");
    std::vector<SlotColorTimeline::Key> parsed;
    float previous = 0.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyItem = item + " key " + std::to_string(i);
        const Json& json = keys[i];
        SlotColorTimeline::Key key;
        if (!ExpectObject(json, keyItem) ||
            !KeyTime(json, keyItem, animation.Duration(), previous, key.time) ||
            !CurveField(json, keyItem, key.curve)) {
            return false;
        }
        previous = key.time;
        // ColorField accepts an absent key, so without this test such a key would silently take
        // the default colour.
        if (!json.contains("color"))
            return Fail(keyItem, "missing 'color'");
        if (!ColorField(json, "color", keyItem, key.color))
            return false;
        parsed.push_back(key);
    }
    animation.AddColorTimeline(SlotColorTimeline(slot, std::move(parsed)));
    return true;
}

// An empty list is accepted here, unlike in the key readers.
bool SkeletonLoader::ReadEvents(Animation& animation, const std::string& animationItem,
                                const Json& events) {
    if (!ExpectArray(events, animationItem + " events"))
        return false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string item = animationItem + " event " + std::to_string(i);
        const Json& json = events[i];
        Event event;
        // KeyTime is given 0 as the previous time for each event, so events need only lie within
        // the clip: 0.8 followed by 0.2 passes. Just 'time' and 'name' are required; the three
        // values keep the defaults of Event.
        if (!ExpectObject(json, item) ||
            !KeyTime(json, item, animation.Duration(), 0.0f, event.time) ||
            !RequiredText(json, "name", item, event.name) ||
            !Integer(json, "int", item, event.intValue) ||
            !Number(json, "float", item, event.floatValue) ||
            !Text(json, "string", item, event.stringValue)) {
            return false;
        }
        animation.AddEvent(std::move(event));
    }
    return true;
}

// Returns false so that a caller can record the error and leave in one statement. A full message
// reads like "hero.json: bone 'arm': unknown parent bone 'body'".
bool SkeletonLoader::Fail(const std::string& item, const std::string& message) {
    error_ = fileName_ + ": " + item + ": " + message;
    return false;
}

// The right side of || runs only for a wrong type, so error_ stays untouched on success.
bool SkeletonLoader::ExpectObject(const Json& value, const std::string& item) {
    return value.is_object() || Fail(item, "expected an object");
}

bool SkeletonLoader::ExpectArray(const Json& value, const std::string& item) {
    return value.is_array() || Fail(item, "expected an array");
}

// Whole numbers pass too and are converted to float. A JSON null counts as present and is refused.
bool SkeletonLoader::Number(const Json& object, const char* key, const std::string& item,
                            float& out) {
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_number())
        return Fail(item, std::string(key) + ": expected a number");
    out = it->get<float>();
    return true;
}

// Tests for presence first, since Number treats an absent key as success.
bool SkeletonLoader::RequiredNumber(const Json& object, const char* key, const std::string& item,
                                    float& out) {
    if (!object.contains(key))
        return Fail(item, "missing '" + std::string(key) + "'");
    return Number(object, key, item, out);
}

// Goes by how the number is written: 12 passes, while 12.0 is stored as floating point and is
// refused.
bool SkeletonLoader::Integer(const Json& object, const char* key, const std::string& item,
                             int& out) {
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_number_integer())
        return Fail(item, std::string(key) + ": expected an integer");
    out = it->get<int>();
    return true;
}

bool SkeletonLoader::Text(const Json& object, const char* key, const std::string& item,
                          std::string& out) {
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_string())
        return Fail(item, std::string(key) + ": expected a string");
    out = it->get<std::string>();
    return true;
}

// Only presence and type are checked, so an empty string passes.
bool SkeletonLoader::RequiredText(const Json& object, const char* key, const std::string& item,
                                  std::string& out) {
    if (!object.contains(key))
        return Fail(item, "missing '" + std::string(key) + "'");
    return Text(object, key, item, out);
}

bool SkeletonLoader::ColorField(const Json& object, const char* key, const std::string& item,
                                engine::Color& out) {
    auto it = object.find(key);
    if (it == object.end())
        return true;
    // Stays empty both for a value that is not a string and for text that is no colour, so the two
    // share one message.
    std::optional<engine::Color> color;
    if (it->is_string())
        color = engine::Color::FromHex(it->get<std::string>());
    if (!color)
        return Fail(item, std::string(key) + ": expected a colour \"#rrggbb[aa]\"");
    out = *color;
    return true;
}

bool SkeletonLoader::Numbers(const Json& object, const char* key, const std::string& item,
                             std::size_t count, float* out) {
    auto it = object.find(key);
    if (it == object.end())
        return true;
    // The length must match exactly: a region of 3 or 5 numbers fails. When this is false, the
    // loop below does not index into the value.
    bool ok = it->is_array() && it->size() == count;
    for (std::size_t i = 0; ok && i < count; ++i)
        ok = (*it)[i].is_number();
    if (!ok) {
        return Fail(item, std::string(key) + ": expected an array of " + std::to_string(count) +
                              " numbers");
    }
    // Copied in a second pass, after the check of the whole array, so a bad element leaves the
    // caller's defaults as they were.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = (*it)[i].get<float>();
    return true;
}

// An absent 'curve' counts as linear, so on success `out` is set either way.
bool SkeletonLoader::CurveField(const Json& object, const std::string& item, Curve& out) {
    std::string curve = "linear";
    if (!Text(object, "curve", item, curve))
        return false;
    if (curve == "linear") {
        out = Curve::Linear;
    } else if (curve == "stepped") {
        out = Curve::Stepped;
    } else {
        return Fail(item, "curve " + Quoted(curve) + " is not 'linear' or 'stepped'");
    }
    return true;
}

// `out` is written before the range is checked, so it may hold a refused time after a failure; the
// callers then drop the key.
bool SkeletonLoader::KeyTime(const Json& key, const std::string& item, float duration,
                             float previous, float& out) {
    if (!RequiredNumber(key, "time", item, out))
        return false;
    // Both ends belong to the clip: with a duration of 2, the times 0 and 2 pass and 2.1 fails.
    if (out < 0.0f || out > duration) {
        return Fail(
            item, "time " + Seconds(out) + " is outside the clip (0 to " + Seconds(duration) + ")");
    }
    // Equal times pass, so two keys may share one: after a key at 0.5, another at 0.5 is accepted
    // and one at 0.4 is not.
    if (out < previous) {
        return Fail(item, "time " + Seconds(out) + " is out of order: the key before is at " +
                              Seconds(previous));
    }
    return true;
}

}  // namespace skeleton
