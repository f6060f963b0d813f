/*
 * Checks how skins are composed and looked up, using the labels of the drawn attachments as
 * evidence of what a skin holds. Each case builds a skin by adding or copying named skins, sets it
 * on a new skeleton and compares the labels in slot order. This works because each polygon in the
 * test data has its own label; the Badge region has none and would go unnoticed.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "TestSkeletonData.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"

namespace {

// Add merges a skin in and replaces attachments it shares with the target; Copy drops what was
// there before.
enum class Op { Add, Copy };

struct CompositionCase {
    const char* name;
    std::vector<std::pair<Op, const char*>> steps;
    std::vector<std::string> drawnLabels;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const CompositionCase& c, std::ostream* out) {
    *out << c.name;
}

class SkinTest : public testing::TestWithParam<CompositionCase> {
protected:
    std::vector<std::string> DrawnLabels(const skeleton::Skeleton& skeleton) {
        RecordingCanvas canvas;
        skeleton.Draw(canvas, {}, {});
        return canvas.texts;
    }

    std::shared_ptr<const skeleton::SkeletonData> data = LoadTestSkeleton();
};

TEST_P(SkinTest, ComposedSkinShowsExactlyItsAttachments) {
    skeleton::Skin current("Current");
    for (const auto& [op, name] : GetParam().steps) {
        const skeleton::Skin* named = data->FindSkin(name);
        // Stops on a misspelt skin name before the pointer is dereferenced.
        ASSERT_NE(named, nullptr) << name;
        if (op == Op::Add) {
            current.AddSkin(*named);
        } else {
            current.CopySkin(*named);
        }
    }
    skeleton::Skeleton skeleton(data);
    skeleton.SetSkin(current);
    EXPECT_EQ(DrawnLabels(skeleton), GetParam().drawnLabels);
    // Neither adding nor copying may take over the name of the source skin.
    EXPECT_EQ(skeleton.GetSkin().Name(), "Current");
}

// Alt has a Body but no Hand, so adding it over Base changes just the body, while copying it
// leaves no hand at all. Hat is drawn last even when added first, because the slots set the order.
// Fist never shows, as the Hand slot asks for the attachment named Hand.
INSTANTIATE_TEST_SUITE_P(
    Composition, SkinTest,
    testing::Values(
        CompositionCase{"EmptyDrawsNothing", {}, {}},
        CompositionCase{"OneNamedSkin", {{Op::Add, "Base"}}, {"Base Body", "Base Hand"}},
        CompositionCase{
            "LaterAddWins", {{Op::Add, "Base"}, {Op::Add, "Alt"}}, {"Alt Body", "Base Hand"}},
        CompositionCase{"EarlierAddIsReplaced",
                        {{Op::Add, "Alt"}, {Op::Add, "Base"}},
                        {"Base Body", "Base Hand"}},
        CompositionCase{"AddsUnionOfSlots",
                        {{Op::Add, "Hat"}, {Op::Add, "Base"}},
                        {"Base Body", "Base Hand", "Hat"}},
        CompositionCase{"CopyReplacesEverything",
                        {{Op::Add, "Hat"}, {Op::Copy, "Base"}},
                        {"Base Body", "Base Hand"}},
        CompositionCase{"CopyThenAdd", {{Op::Copy, "Alt"}, {Op::Add, "Hat"}}, {"Alt Body", "Hat"}}),
    [](const testing::TestParamInfo<CompositionCase>& info) { return info.param.name; });

TEST(SkinLookupTest, FindSkinIsNullForUnknownNames) {
    auto data = LoadTestSkeleton();
    EXPECT_NE(data->FindSkin("Base"), nullptr);
    EXPECT_EQ(data->FindSkin("Missing"), nullptr);
    EXPECT_EQ(data->FindSkin(""), nullptr);
}

TEST(SkinLookupTest, SkeletonKeepsItsOwnCopyOfTheSetSkin) {
    auto data = LoadTestSkeleton();
    skeleton::Skin current("Current");
    current.AddSkin(*data->FindSkin("Hat"));
    skeleton::Skeleton skeleton(data);
    skeleton.SetSkin(current);
    // Changing the source after SetSkin must not reach the skeleton, which still draws Hat.
    current.CopySkin(*data->FindSkin("Base"));

    RecordingCanvas canvas;
    skeleton.Draw(canvas, {}, {});
    EXPECT_EQ(canvas.texts, std::vector<std::string>{"Hat"});
}

// The slots name attachments in the setup pose, but these are found through the skin, so without
// one nothing is drawn.
TEST(SkinLookupTest, NewSkeletonDrawsNothingUntilASkinIsSet) {
    skeleton::Skeleton skeleton(LoadTestSkeleton());
    RecordingCanvas canvas;
    skeleton.Draw(canvas, {}, {});
    EXPECT_TRUE(canvas.triangles.empty());
    EXPECT_TRUE(canvas.texts.empty());
}

}  // namespace
