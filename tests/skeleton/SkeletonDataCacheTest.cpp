/*
 * Checks that SkeletonDataCache hands out one shared object per file, however its path is spelled,
 * and reports a failed path only once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PathPolicy.h"
#include "skeleton/SkeletonDataCache.h"

namespace {

class SkeletonDataCacheTest : public testing::Test {
protected:
    SkeletonDataCacheTest() {
        cache.SetErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }

    engine::PathPolicy paths{LD_BINARY_DIR "/data"};
    skeleton::SkeletonDataCache cache{paths};
    std::vector<std::string> errors;
};

TEST_F(SkeletonDataCacheTest, EverySpellingOfAFileSharesOneRead) {
    auto first = cache.Load("Assets/Skeleton/Example/Example.json");
    ASSERT_NE(first, nullptr);
    // Compares pointers, so equal content from a second read would fail.
    EXPECT_EQ(cache.Load("./Assets//Skeleton/Example/Example.json"), first);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonDataCacheTest, AFileThatCannotBeHadIsReportedOnceAndReadsAsNull) {
    for (const char* path : {"Assets/Skeleton/Missing.json", "../outside.json"}) {
        EXPECT_EQ(cache.Load(path), nullptr);
        // The repeated load must return null silently: two paths loaded twice leave two errors,
        // not four.
        EXPECT_EQ(cache.Load(path), nullptr);
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Missing.json"), std::string::npos);
}

}  // namespace
