#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "skeleton/Curve.h"

namespace skeleton {

// Index of the last key at or before `time` (the first key before it starts). Keys are sorted
// by time and never empty.
template <class Key>
std::size_t KeyIndex(const std::vector<Key>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// Blend weight between key `index` and the next one at `time`; 0 past the last key or when
// the key holds its value.
template <class Key>
float KeyWeight(const std::vector<Key>& keys, std::size_t index, float time) {
    if (index + 1 >= keys.size() || keys[index].curve == Curve::Stepped)
        return 0.0f;
    const float span = keys[index + 1].time - keys[index].time;
    if (span <= 0.0f)
        return 0.0f;
    return std::clamp((time - keys[index].time) / span, 0.0f, 1.0f);
}

}  // namespace skeleton
