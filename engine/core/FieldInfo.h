#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What a resource declares about one field besides its member: its key and what a properties
// panel and a validator need to know. Written with designated initializers, the key given
// apart:
//     visit("weight", weight, {.min = 1});
//     visit("characterSpawnScene", characterSpawnScene, {.kind = FieldInfo::Scene});
// The range is what the data means (for a vector or a list, each component or entry); the
// reader does not enforce it.
struct FieldInfo {
    // What a text field's value names.
    enum Kind {
        Value,
        // A registered scene ("Prefab/Character/Zombie/...").
        Scene,
        // Files under the data folder.
        Picture,
        Sound,
        Skeleton,
    };

    // Letter for letter as the data files spell it.
    std::string_view key = {};
    Kind kind = Value;
    std::optional<double> min = {};
    std::optional<double> max = {};
    // The resource cannot do its work while the field is missing or empty.
    bool required = false;
    // For an enum: a number is read too, as the enum's value; it is always written by name.
    bool enumNumbers = false;
};

}  // namespace engine
