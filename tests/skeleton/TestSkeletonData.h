/*
 * Holds one skeleton as JSON text and loads it through the real loader, so tests need no asset
 * file and go through the same parsing. Tests repeat numbers derived from this text, so an edit
 * here can change expected positions, labels and event logs elsewhere. The skins overlap on
 * purpose: Base and Alt both fill the Body slot, while Hat and Badge fill slots of their own. Slot
 * order is also drawing order, which the expected label lists depend on.
 */
#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "skeleton/SkeletonLoader.h"

// A small skeleton that covers every kind of data: a chain of three bones, slots with polygon
// and region attachments, skins that overlap, and clips for timing and posing.
inline constexpr std::string_view kTestSkeletonJson = R"({
  "type": "SkeletonData",
  "bones": [
    {"name": "root", "x": 10},
    {"name": "arm", "parent": "root", "x": 20, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 10}
  ],
  "slots": [
    {"name": "Body", "bone": "root", "attachment": "Body"},
    {"name": "Hand", "bone": "hand", "attachment": "Hand", "color": "#ffffff80"},
    {"name": "Hat", "bone": "root", "attachment": "Hat"},
    {"name": "Badge", "bone": "arm", "attachment": "Badge"}
  ],
  "skins": {
    "Base": {
      "Body": {"Body": {"type": "polygon", "vertices": [[-5, -5], [5, -5], [5, 5], [-5, 5]],
                        "color": "#ff0000", "outline": "#0000ff", "outlineWidth": 2,
                        "label": {"text": "Base Body"}}},
      "Hand": {"Hand": {"type": "polygon", "vertices": [[0, 0], [4, 0], [0, 4]],
                        "color": "#00ff00", "label": {"text": "Base Hand"}},
               "Fist": {"type": "polygon", "vertices": [[0, 0], [2, 0], [2, 2], [0, 2]],
                        "label": {"text": "Base Fist"}}}
    },
    "Alt": {
      "Body": {"Body": {"type": "polygon", "vertices": [[0, -6], [6, 0], [0, 6], [-6, 0]],
                        "color": "#0000ff", "label": {"text": "Alt Body"}}}
    },
    "Hat": {
      "Hat": {"Hat": {"type": "polygon", "vertices": [[-4, -8], [4, -8], [0, -14]],
                      "label": {"text": "Hat"}}}
    },
    "Badge": {
      "Badge": {"Badge": {"type": "region", "texture": "Badge.png", "region": [16, 0, 16, 8],
                          "size": [8, 4], "offset": [1, 2]}}
    }
  },
  "animations": {
    "Shot": {"duration": 1, "events": [
      {"time": 0.5, "name": "Mark", "int": 3, "float": 1.5, "string": "payload"}]},
    "Loop": {"duration": 1, "events": [{"time": 0.25, "name": "Tick"}]},
    "Other": {"duration": 0.5, "events": [{"time": 0, "name": "Go"}]},
    "Pose": {"duration": 1, "bones": {
      "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
      "arm": {"translate": [{"time": 0, "x": 0, "curve": "stepped"}, {"time": 0.5, "x": 10}]}}},
    "Grow": {"duration": 1, "bones": {"root": {"scale": [{"time": 0, "x": 2, "y": 2}]}}},
    "Swap": {"duration": 1, "slots": {"Hand": {
      "attachment": [{"time": 0, "name": "Fist"}, {"time": 0.5, "name": null}],
      "color": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ffffff"}]}}}
  }
})";

// Parses the text anew on each call, so callers do not share one data object. Without a resolver
// the Badge texture has no source; tests that look at the texture pass their own.
inline std::shared_ptr<const skeleton::SkeletonData> LoadTestSkeleton(
    const skeleton::SkeletonLoader::TextureResolver& textures = {}) {
    skeleton::SkeletonLoadResult result =
        skeleton::SkeletonLoader::LoadText(kTestSkeletonJson, "test.json", textures);
    // An EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot stand
    // in a function that returns one. After a failed load the test therefore goes on with whatever
    // data the result holds.
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.data;
}
