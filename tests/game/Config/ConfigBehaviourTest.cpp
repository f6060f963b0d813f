/*
 * Checks config rules that need no running battle: caps on counts, the merging of caps, the random
 * choice of a projectile, the cells a ground set covers, and the field paths in config messages.
 * The random source and the number of plants present are passed in as arguments, so the results do
 * not depend on game state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/GroundSetConfig/GroundSetConfig.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"
#include "game/Config/SpawnConfig/SpawnConfig.h"

namespace {

LevelLimitConfig Limit(std::string name, int limitNum) {
    LevelLimitConfig limit;
    limit.limitName = std::move(name);
    limit.limitNum = limitNum;
    return limit;
}

TEST(LevelLimitConfigTest, LimitTestCountsWhatIsPresentPlusTheNewOnes) {
    struct Case {
        std::string name;
        int limitNum;
        int present;
        int n;
        bool allowed;
    };
    // The rule is present + n <= limitNum: at a cap of 10, 9 + 1 = 10 passes and 8 + 3 = 11 does
    // not. A cap of 0 forbids anything new rather than meaning no cap, and an unknown limit name
    // lets the new one through even with 50 present.
    const std::vector<Case> cases{
        {"PlantNum", 10, 9, 1, true},  {"PlantNum", 10, 10, 1, false},
        {"PlantNum", 10, 8, 3, false}, {"PlantNum", 0, 0, 1, false},
        {"PlantNum", 0, 0, 0, true},   {"SomethingElse", 0, 50, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.limitNum) + " " + std::to_string(c.present) +
                     " +" + std::to_string(c.n));
        EXPECT_EQ(Limit(c.name, c.limitNum).LimitTest(c.n, c.present), c.allowed);
    }
}

TEST(LevelLimitConfigTest, LimitChangeKeepsTheSmallerCapOfTheSameName) {
    struct Case {
        int own;
        std::string otherName;
        int other;
        int merged;
    };
    // Merging can tighten a cap but not loosen it: 10 with 5 gives 5, and so does 5 with 10. The
    // cap named Other is ignored although it is smaller.
    const std::vector<Case> cases{
        {10, "PlantNum", 5, 5}, {5, "PlantNum", 10, 5}, {10, "Other", 1, 10}};
    for (const Case& c : cases) {
        LevelLimitConfig limit = Limit("PlantNum", c.own);
        limit.LimitChange(Limit(c.otherName, c.other));
        EXPECT_EQ(limit.limitNum, c.merged);
    }
}

TEST(ProjectileConfigTest, GetProjectileChoosesAmongItsEntries) {
    engine::Random random(7);
    ProjectileConfig config;
    EXPECT_EQ(config.GetProjectile(random), nullptr);

    auto pea = std::make_shared<ProjectileSingleConfig>();
    config.projectile = {pea};
    EXPECT_EQ(config.GetProjectile(random), pea);

    config.projectile = {pea, std::make_shared<ProjectileSingleConfig>(),
                         std::make_shared<ProjectileSingleConfig>()};
    // Entries are told apart by address, and the config keeps them alive while the raw pointers
    // are in use. The fixed seed makes the 200 draws repeatable.
    std::set<ProjectileSingleConfig*> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(config.GetProjectile(random).get());
    EXPECT_EQ(drawn.size(), 3u);
}

TEST(GroundSetConfigTest, CoversItsInclusiveRange) {
    GroundSetConfig ground;
    // Read as first column, first row, last column, last row: columns 2 to 4 and rows 1 to 3. The
    // refused cases each step one past a single edge.
    ground.gridRange = {2, 1, 4, 3};
    struct Case {
        int column;
        int row;
        bool covered;
    };
    const std::vector<Case> cases{{2, 1, true},  {4, 3, true},  {3, 2, true}, {1, 1, false},
                                  {5, 3, false}, {2, 0, false}, {4, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ground.Covers(c.column, c.row), c.covered) << c.column << ", " << c.row;
}

TEST(ConfigReporterTest, ScopesBuildTheFieldPathAndRestartInOwnFiles) {
    ConfigReporter reporter("Assets/Level/A.json");
    reporter.SetHandler({});
    SpawnConfig embedded;
    SpawnConfig own;
    own.SetPath("Assets/Spawn/B.json");
    {
        const ConfigReporter::Scope outer(reporter, embedded, "level");
        // Scopes nest by lifetime: while both are open, weight is reported as
        // level.spawn[2].weight.
        const ConfigReporter::Scope inner(reporter, embedded, ConfigReporter::Item("spawn", 2));
        reporter.Report("weight", "bad");
        // A resource with its own path starts a new file and an empty field path, so neither
        // level.spawn[2] nor spawn[3] appears before line.
        const ConfigReporter::Scope file(reporter, own, "spawn[3]");
        reporter.Report("line", "bad");
    }
    // Leaving the block closed the three scopes, which brings back the reporter's own file and a
    // bare field name.
    reporter.Report("name", "bad");

    EXPECT_THAT(
        reporter.Messages(),
        ::testing::ElementsAre("Assets/Level/A.json: level.spawn[2].weight: bad",
                               "Assets/Spawn/B.json: line: bad", "Assets/Level/A.json: name: bad"));
}

}  // namespace
