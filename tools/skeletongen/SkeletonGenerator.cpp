/*
 * Expands a compact JSON description into the full skeleton document, section by section: bones,
 * slots, skins, then clips. Each section walks its input and builds output through ForItem, so an
 * error deep inside comes out with the path to the item that caused it. Drawn parts go through one
 * MeshBuilder each, which ShapeLibrary fills, and clip values become timed keys. No state is kept
 * between calls.
 */
#include "SkeletonGenerator.h"

#include <cmath>
#include <stdexcept>

#include "MeshBuilder.h"
#include "ShapeLibrary.h"
#include "engine/core/Vector2.h"

namespace {

using nlohmann::json;
using Out = nlohmann::ordered_json;

// Runs `read`, turning a JSON access error into one that names the item.
template <class Read>
Out ForItem(const std::string& item, Read read) {
    // json::exception derives from std::exception and not from std::runtime_error, so both need a
    // clause. Nested calls add their prefix from the inside out, giving for example "skin 'a' slot
    // 'b': shape 1: ...".
    try {
        return read();
    } catch (const json::exception& error) {
        throw std::runtime_error(item + ": " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(item + ": " + error.what());
    }
}

// Four decimals are plenty for placeholder art and keep the files readable.
double Tidy(double value) {
    // 0.123456 becomes 0.1235. A tiny negative such as -0.00001 rounds to -0.0, and adding
    // positive zero turns that into 0.0.
    return std::round(value * 1e4) / 1e4 + 0.0;
}  // no "-0"

engine::Vector2 Pair(const json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

}  // namespace

Out SkeletonGenerator::Generate(const json& description) {
    Out skeleton = {{"type", "SkeletonData"}};
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // sections in the file.
    skeleton["bones"] = Bones(description.at("bones"));
    skeleton["slots"] = Slots(description.at("slots"));
    skeleton["skins"] = Skins(description.at("skins"));
    Out animations = Out::object();
    // items() only refers to the object, so the value needs a name that outlives the loop.
    const json clips = description.value("clips", json::object());
    for (const auto& [name, clip] : clips.items()) {
        animations[name] = ForItem("clip '" + name + "'", [&] { return Clip(clip); });
    }
    skeleton["animations"] = animations;
    return skeleton;
}

Out SkeletonGenerator::Bones(const json& bones) {
    Out out = Out::array();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        out.push_back(ForItem("bones[" + std::to_string(i) + "]", [&] {
            const json& bone = bones[i];
            Out made = {{"name", bone.at("name")}};
            // Optional keys are left out of the result when absent; no default is written for
            // them.
            if (bone.contains("parent"))
                made["parent"] = bone["parent"];
            if (bone.contains("at")) {
                const engine::Vector2 at = Pair(bone["at"]);
                made["x"] = Tidy(at.x);
                made["y"] = Tidy(at.y);
            }
            if (bone.contains("rotation"))
                made["rotation"] = bone["rotation"];
            return made;
        }));
    }
    return out;
}

Out SkeletonGenerator::Slots(const json& slots) {
    Out out = Out::array();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        out.push_back(ForItem("slots[" + std::to_string(i) + "]", [&] {
            const std::string name = slots[i].at(0).get<std::string>();
            // The attachment repeats the slot name, which is the name Skins files a key without a
            // slash under.
            return Out{{"name", name}, {"bone", slots[i].at(1)}, {"attachment", name}};
        }));
    }
    return out;
}

Out SkeletonGenerator::Skins(const json& skins) {
    Out out = Out::object();
    for (const auto& [skinName, slots] : skins.items()) {
        Out skin = Out::object();
        for (const auto& [key, shape] : slots.items()) {
            // "Slot" is the slot's setup attachment; "Slot/Name" another one a clip can show.
            const std::size_t split = key.find('/');
            // "eye/closed" splits into slot "eye" and name "closed". Without a slash, split is
            // npos and substr returns the whole key, so "eye" lands in skin["eye"]["eye"].
            const std::string slotName = key.substr(0, split);
            const std::string name = split == std::string::npos ? key : key.substr(split + 1);
            const std::string item = "skin '" + skinName + "' slot '" + key + "'";
            skin[slotName][name] = ForItem(item, [&] { return Part(shape); });
        }
        out[skinName] = skin;
    }
    return out;
}

Out SkeletonGenerator::Part(const json& part) {
    MeshBuilder mesh;
    // All shapes of a list are added to the same mesh in list order, which makes them one
    // attachment.
    if (part.is_array()) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            ForItem("shape " + std::to_string(i), [&] {
                ShapeLibrary::Add(part[i], mesh);
                // The shape's result is already in the mesh; the empty value only satisfies
                // ForItem's return type.
                return Out();
            });
        }
    } else {
        ShapeLibrary::Add(part, mesh);
    }
    if (mesh.Empty())
        throw std::runtime_error("the part draws nothing");
    return mesh.ToJson();
}

Out SkeletonGenerator::Clip(const json& clip) {
    const double duration = clip.at("duration").get<double>();
    Out bones = Out::object();
    for (const char* kind : {"rotate", "translate", "scale"}) {
        const json keyed = clip.value(kind, json::object());
        for (const auto& [bone, values] : keyed.items()) {
            // Indexing creates the bone's entry on first use, so rotate, translate and scale keys
            // of one bone gather in one object.
            bones[bone][kind] = SpreadKeys(values, duration, kind);
        }
    }
    if (clip.contains("rootMotion")) {
        const json& motion = clip["rootMotion"];
        const std::string bone = motion.at("bone").get<std::string>();
        // Must run before the assignment below, which would silently replace the bone's translate
        // keys.
        if (bones.contains(bone) && bones[bone].contains("translate")) {
            throw std::runtime_error("root motion bone '" + bone + "' also has translate keys");
        }
        const engine::Vector2 distance = Pair(motion.at("distance"));
        bones[bone]["translate"] = {
            {{"time", 0.0}, {"x", 0.0}, {"y", 0.0}},
            {{"time", duration}, {"x", Tidy(distance.x)}, {"y", Tidy(distance.y)}}};
    }
    Out made = {{"duration", duration}, {"bones", bones}};
    const json shown = clip.value("attachment", json::object());
    for (const auto& [slot, names] : shown.items()) {
        // Divides by the number of names, not by one less, so the last name also gets a share of
        // the clip: three names over 1.5 s start at 0, 0.5 and 1.
        Out keys = Out::array();
        for (std::size_t i = 0; i < names.size(); ++i)
            keys.push_back({{"time", Tidy(duration * i / names.size())}, {"name", names[i]}});
        made["slots"][slot]["attachment"] = keys;
    }
    if (clip.contains("events"))
        made["events"] = clip["events"];
    return made;
}

Out SkeletonGenerator::SpreadKeys(const json& values, double duration, const char* kind) {
    Out keys = Out::array();
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first value at 0 and the last at the full duration: five
        // values over 2 s fall on 0, 0.5, 1, 1.5 and 2. A single value would divide by zero, so it
        // is placed at 0.
        const double share = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const double time = Tidy(duration * share);
        Out key = {{"time", time}};
        // The std::string makes this compare text; two char pointers would compare addresses.
        if (std::string(kind) == "rotate") {
            key["angle"] = values[i].get<double>();
        } else {
            const engine::Vector2 value = Pair(values[i]);
            key["x"] = Tidy(value.x);
            key["y"] = Tidy(value.y);
        }
        keys.push_back(key);
    }
    return keys;
}
