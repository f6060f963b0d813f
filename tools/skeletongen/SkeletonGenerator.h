#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Expands a compact skeleton description into a skeleton file of our format
// (skeleton/README.md). The description:
//
//   "bones":  [{"name", "parent"?, "at"?: [x, y], "rotation"?: degrees}], parents first
//   "slots":  [[slot, bone], ...] in draw order; a slot's setup attachment has its name
//   "skins":  {skin: {slot: part}}, the slot's setup attachment, and {"slot/name": part} for
//             another attachment a clip shows; a part is one shape or a list of shapes in order
//             (ShapeLibrary: ellipses, rounded rectangles, polygons, leaves, petals, stems,
//             rays, eyes, mouths, shadows, highlights, with gradients and dark outlines),
//             written out as one mesh. Pictures carry no text: a part is told by its shape.
//   "clips":  {clip: {"duration": s, "rotate"?: {bone: [degrees...]},
//             "translate"?: {bone: [[x, y]...]}, "scale"?: {bone: [[x, y]...]},
//             "attachment"?: {slot: [name or null...]} (shown in turn, evenly spaced),
//             "rootMotion"?: {"bone", "distance": [x, y]}, "events"?: [{"time", "name",
//             "int"?, "float"?, "string"?}]}}; values are spread evenly over the clip, so a
//             loop whose last value equals its first wraps smoothly. Root motion moves the
//             bone linearly by `distance` over the clip.
class SkeletonGenerator {
public:
    // Throws std::runtime_error naming the item when the description is malformed.
    static nlohmann::ordered_json Generate(const nlohmann::json& description);

private:
    static nlohmann::ordered_json Bones(const nlohmann::json& bones);
    static nlohmann::ordered_json Slots(const nlohmann::json& slots);
    static nlohmann::ordered_json Skins(const nlohmann::json& skins);
    static nlohmann::ordered_json Part(const nlohmann::json& part);
    static nlohmann::ordered_json Clip(const nlohmann::json& clip);
    static nlohmann::ordered_json SpreadKeys(const nlohmann::json& values, double duration,
                                             const char* kind);
};
