/*
 * Tests AtomicFile against real files in the temporary folder dir_, which each test gets fresh.
 * Most tests set up the folder through dir_, make one or two AtomicFile calls, then read the
 * folder back through dir_, so the result is checked apart from AtomicFile's own reading. Failing
 * calls must return false and put the file's path and the failed step into error_.
 */
#include "engine/core/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/core/TempDir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class AtomicFileTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::string error_;
};

TEST_F(AtomicFileTest, WriteCreatesFoldersAndLeavesNoTemporaryFile) {
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after 9 characters. 15 counts 8 for the braces part, the newline, the zero, "tail" and the
    // literal's closing zero.
    const std::string contents("{\"a\": 1}\n\0tail", 15);
    ASSERT_TRUE(AtomicFile::Write(dir_.File("user/deep/save.json"), contents, error_)) << error_;
    EXPECT_EQ(dir_.Read("user/deep/save.json"), contents);
    EXPECT_FALSE(dir_.Exists("user/deep/save.json.tmp"));

    std::string read;
    ASSERT_TRUE(AtomicFile::Read(dir_.File("user/deep/save.json"), read, error_)) << error_;
    EXPECT_EQ(read, contents);
}

TEST_F(AtomicFileTest, WriteReplacesTheWholeOldFile) {
    dir_.Write("save.json", "a long old save that must disappear entirely");
    ASSERT_TRUE(AtomicFile::Write(dir_.File("save.json"), "new", error_)) << error_;
    EXPECT_EQ(dir_.Read("save.json"), "new");
}

TEST_F(AtomicFileTest, FailedWriteNamesTheFileAndKeepsWhatWasThere) {
    // A folder with a file in it takes the target's name, so the new text cannot be moved into
    // place.
    std::filesystem::create_directories(dir_.Path() / "save.json");
    dir_.Write("save.json/keep", "kept");
    EXPECT_FALSE(AtomicFile::Write(dir_.File("save.json"), "new", error_));
    EXPECT_THAT(error_, HasSubstr(dir_.File("save.json") + ": cannot replace"));
    EXPECT_EQ(dir_.Read("save.json/keep"), "kept");
    // The failed write also has to clear away its temporary file.
    EXPECT_FALSE(dir_.Exists("save.json.tmp"));
}

TEST_F(AtomicFileTest, ReadOfMissingFileNamesIt) {
    std::string read;
    EXPECT_FALSE(AtomicFile::Read(dir_.File("none.json"), read, error_));
    EXPECT_THAT(error_, HasSubstr(dir_.File("none.json") + ": cannot open"));
}

TEST_F(AtomicFileTest, DamagedFileIsKeptAsideBeforeDefaultsReplaceIt) {
    dir_.Write("save.json", "{ broken");
    std::string keptAs;
    ASSERT_TRUE(AtomicFile::KeepAside(dir_.File("save.json"), keptAs, error_)) << error_;
    EXPECT_EQ(keptAs, dir_.File("save.json.bak"));
    // The file is moved, not copied, which leaves the name free for the defaults.
    EXPECT_FALSE(dir_.Exists("save.json"));
    EXPECT_EQ(dir_.Read("save.json.bak"), "{ broken");

    ASSERT_TRUE(AtomicFile::Write(dir_.File("save.json"), "{}", error_)) << error_;
    EXPECT_EQ(dir_.Read("save.json"), "{}");
    EXPECT_EQ(dir_.Read("save.json.bak"), "{ broken");
}

TEST_F(AtomicFileTest, KeepAsideNeverReplacesAnEarlierBackup) {
    dir_.Write("save.json.bak", "first damage");
    dir_.Write("save.json.bak.2", "second damage");
    dir_.Write("save.json", "third damage");
    std::string keptAs;
    ASSERT_TRUE(AtomicFile::KeepAside(dir_.File("save.json"), keptAs, error_)) << error_;
    // With .bak and .bak.2 taken, the next free number is 3.
    EXPECT_EQ(keptAs, dir_.File("save.json.bak.3"));
    EXPECT_EQ(dir_.Read("save.json.bak"), "first damage");
    EXPECT_EQ(dir_.Read("save.json.bak.2"), "second damage");
    EXPECT_EQ(dir_.Read("save.json.bak.3"), "third damage");
}

TEST_F(AtomicFileTest, KeepAsideOfMissingFileFails) {
    std::string keptAs;
    EXPECT_FALSE(AtomicFile::KeepAside(dir_.File("none.json"), keptAs, error_));
    EXPECT_THAT(error_, HasSubstr("none.json: cannot keep aside"));
}

}  // namespace
}  // namespace engine
