/*
 * Checks how relative paths are brought to a normal form and joined to a root folder, and how the
 * folder for user files is chosen. The tests run tables of cases, and a result counts as true only
 * when the path was accepted. UserDirectory finds its root first and then resolves names under it,
 * refusing paths that climb out.
 */
#include "engine/core/PathPolicy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/UserDirectory.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

struct PathCase {
    std::string path;
    std::string relative;  // expected normal form; empty when the path must be refused
    std::string error;     // part of the expected message when refused
};

TEST(PathPolicyTest, AcceptsPlainRelativePathsAndRefusesEscapes) {
    // Refusal goes by whole segments: ".." is refused even in "a/../b", which would stay inside
    // the root, while "a..b" is an ordinary name. Single dots, doubled slashes and a closing slash
    // are dropped, so ".//./" ends up empty and is refused.
    const std::vector<PathCase> cases = {
        {"Assets/Level/1.json", "Assets/Level/1.json", ""},
        {"./a//b", "a/b", ""},
        {"a/./b/", "a/b", ""},
        {"a..b/c...json", "a..b/c...json", ""},
        {"..", "", "'..' is refused"},
        {"a/../b", "", "'a/../b': '..' is refused"},
        {"Assets/..", "", "'..' is refused"},
        {"/etc/passwd", "", "'/etc/passwd': absolute paths are refused"},
        {"res://Assets/a.json", "", "without a scheme"},
        {"", "", "empty path"},
        {".//./", "", "empty path"},
    };
    const PathPolicy paths("data");
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        const PathPolicy::Result result = paths.Resolve(c.path);
        if (c.relative.empty()) {
            EXPECT_FALSE(result);
            EXPECT_THAT(result.error, HasSubstr(c.error));
            // A refused path leaves no full path behind that could be opened by mistake.
            EXPECT_TRUE(result.full.empty());
        } else {
            ASSERT_TRUE(result) << result.error;
            EXPECT_EQ(result.relative, c.relative);
            EXPECT_EQ(result.full, "data/" + c.relative);
        }
    }
}

TEST(PathPolicyTest, JoinsTheRootWithOneSlash) {
    // Extra slashes at the end of the root collapse into one, "/" keeps its own, and an empty root
    // adds none, so the result stays relative.
    const std::vector<std::pair<std::string, std::string>> rootToFull = {
        {"data", "data/a/b.json"},
        {"data//", "data/a/b.json"},
        {"/", "/a/b.json"},
        {"", "a/b.json"},
    };
    for (const auto& [root, full] : rootToFull) {
        SCOPED_TRACE(root);
        EXPECT_EQ(PathPolicy(root).Resolve("a/b.json").full, full);
    }
}

struct UserRootCase {
    std::string name;
    std::string overrideDir;
    // Plain pointers, so that an unset variable (null) can be told from an empty one.
    const char* xdgDataHome;
    const char* home;
    std::string root;
};

TEST(UserDirectoryTest, PicksOverrideThenXdgDataHomeThenHome) {
    // An empty or relative data home is passed over in favour of the home folder. With neither
    // known, the result is a relative folder name.
    const std::vector<UserRootCase> cases = {
        {"override wins", "/tmp/saves", "/xdg", "/home/u", "/tmp/saves"},
        {"xdg", "", "/xdg", "/home/u", "/xdg/lanedefence"},
        {"empty xdg", "", "", "/home/u", "/home/u/.local/share/lanedefence"},
        {"relative xdg ignored", "", "xdg", "/home/u", "/home/u/.local/share/lanedefence"},
        {"no xdg", "", nullptr, "/home/u", "/home/u/.local/share/lanedefence"},
        {"nothing known", "", nullptr, nullptr, "lanedefence"},
    };
    for (const UserRootCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The environment values come in as arguments, so the test does not depend on the machine
        // it runs on.
        EXPECT_EQ(UserDirectory::FindRoot(c.overrideDir, c.xdgDataHome, c.home), c.root);
    }
}

TEST(UserDirectoryTest, KeepsUserFilesInsideItsFolder) {
    const UserDirectory user("/tmp/saves");
    EXPECT_EQ(user.GetRoot(), "/tmp/saves");
    EXPECT_EQ(user.Resolve("save.json").full, "/tmp/saves/save.json");
    EXPECT_FALSE(user.Resolve("../save.json"));
}

}  // namespace
}  // namespace engine
