/*
 * Checks the texture cache against real files in a temporary folder, with a fake loader in place
 * of an image decoder. A Load call goes through the path policy to the loader, which logs the full
 * path it was given, while errors arrive through a handler that logs messages. Comparing the two
 * logs with the returned pointers shows when the cache decodes, shares or refuses.
 */
#include "engine/core/TextureCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "tests/engine/core/TempDir.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Stands in for the back end: "decodes" any file whose text is "png".
class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() : paths_(dir_.Path().string()), cache_(paths_) {
        // Both callbacks capture this and append to members declared after cache_, which already
        // exist when the constructor body runs.
        cache_.SetLoader([this](const std::string& fullPath) -> std::shared_ptr<Texture> {
            loadedPaths_.push_back(fullPath);
            std::string text, error;
            if (!AtomicFile::Read(fullPath, text, error) || text != "png")
                return nullptr;
            return std::make_shared<Texture>(fullPath, Vector2i(4, 2));
        });
        cache_.SetErrorHandler(
            [this](const std::string& message) { messages_.push_back(message); });
    }

    // Order matters: paths_ is built from the folder's path and cache_ from paths_.
    TempDir dir_;
    PathPolicy paths_;
    TextureCache cache_;
    std::vector<std::string> loadedPaths_;
    std::vector<std::string> messages_;
};

TEST_F(TextureCacheTest, DecodesOnceAndSharesEverySpelling) {
    dir_.Write("Assets/Sun.png", "png");
    const auto texture = cache_.Load("Assets/Sun.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Size(), Vector2i(4, 2));
    // Both spellings must yield the same pointer, and the log below must still hold one load.
    EXPECT_EQ(cache_.Load("./Assets//Sun.png"), texture);
    EXPECT_THAT(loadedPaths_, ElementsAre(dir_.File("Assets/Sun.png")));

    cache_.Clear();
    // The test still holds the first texture, yet Clear makes the cache call the loader again,
    // giving two log entries.
    EXPECT_NE(cache_.Load("Assets/Sun.png"), nullptr);
    EXPECT_EQ(loadedPaths_.size(), 2u);
    EXPECT_THAT(messages_, IsEmpty());
}

struct FailureCase {
    std::string name;
    std::string path;
    std::string fileText;  // written at `path` unless empty
    std::string message;
};

TEST_F(TextureCacheTest, PictureThatCannotBeHadIsReportedOnceAndGivesNull) {
    const std::vector<FailureCase> cases = {
        {"missing", "Assets/None.png", "", "Assets/None.png: picture not found"},
        {"undecodable", "Assets/Text.png", "not a picture", "Assets/Text.png: cannot decode"},
        {"outside the data folder", "../Secret.png", "", "'../Secret.png': '..' is refused"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so messages from the previous case must go before counting.
        messages_.clear();
        if (!c.fileText.empty())
            dir_.Write(c.path, c.fileText);
        EXPECT_EQ(cache_.Load(c.path), nullptr);
        // The repeat must return null again without a second message, which keeps the count below
        // at one.
        EXPECT_EQ(cache_.Load(c.path), nullptr);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_THAT(messages_[0], HasSubstr(c.message));
    }
}

// Does not use the fixture, whose constructor registers a loader. The file exists with decodable
// text, so a missing picture cannot be the cause of the error.
TEST(TextureCacheWithoutLoaderTest, SaysNoLoaderIsRegistered) {
    TempDir dir;
    dir.Write("Assets/Sun.png", "png");
    const PathPolicy paths(dir.Path().string());
    TextureCache cache(paths);
    std::vector<std::string> messages;
    cache.SetErrorHandler([&messages](const std::string& message) { messages.push_back(message); });
    EXPECT_EQ(cache.Load("Assets/Sun.png"), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("no picture loader"));
}

}  // namespace
}  // namespace engine
