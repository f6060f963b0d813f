/*
 * Checks the plant base class at its limits: a kind that has no state chart, and a scene built
 * from a config file that does not exist. Both plants stand on the PlantFixture lawn and are
 * stepped like any other, and the tests read the clip, state and components they end up with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/Character/Plant/Normal/PeaShooterSingle/PeaShooterSingle.h"
#include "game/GameScenes/PlantScenes/PlantSceneBuilder/PlantSceneBuilder.h"
#include "game/GameServices/GameServices.h"
#include "tests/game/Plant/PlantFixture.h"

namespace {

// A kind without a chart, on a shipped body skeleton, that writes down the clips it is told
// have completed.
class TestChartlessKind : public BattlePlantKind {
public:
    TestChartlessKind() : BattlePlantKind("TestChartlessKind") {
        config = MakePreset(100.0f);
        bodySprite = spriteGroup->CreateChild<skeleton::SkeletonSprite>("BodySprite");
        bodySprite->SetSkeletonData(
            GameServices::Get().Skeletons().Load("Assets/Skeleton/Plant/Lobwen/Lobwen.json"));
    }

    std::vector<std::string> completed;

protected:
    // The base class calls this hook when a body clip completes, so the list keeps their order.
    void BodyClipCompleted(const std::string& clip) override { completed.push_back(clip); }
};

using BattlePlantKindTest = PlantFixture;

TEST_F(BattlePlantKindTest, AKindWithoutAChartIdlesAtFactorOneInItsOwnTime) {
    auto* plant = Add<TestChartlessKind>({600.0f, Line(2)});
    plant->animeScaleFactor = 2.0f;
    Step();
    ASSERT_NE(plant->BodyState(), nullptr);
    const skeleton::TrackEntry* body = plant->BodyState()->GetCurrent(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->AnimationName(), "Idle");
    EXPECT_TRUE(body->Loop());
    EXPECT_FLOAT_EQ(plant->BodyState()->timeScale, 2.0f);
    // Each loop of the 1.2 s idle completes; at double speed, one every 0.6 s.
    Step(72);
    // 73 frames have run, about 1.22 s, or 2.43 s of clip time at double speed: two full loops of
    // 1.2 s, with the third not due until 3.6 s.
    EXPECT_EQ(plant->completed, (std::vector<std::string>{"Idle", "Idle"}));
}

TEST_F(BattlePlantKindTest, AMissingKindConfigIsReportedAndThePlantStillStands) {
    // The capture spans just the build, so the message looked for below comes from loading the
    // config.
    testing::internal::CaptureStderr();
    std::unique_ptr<engine::Node> node =
        PlantSceneBuilder::Build<PeaShooterSingle>("Preset/Plant/Normal/Nothing/Nothing.json");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Nothing.json"), std::string::npos) << said;
    auto* plant = static_cast<BattlePlantKind*>(characterNode->AddChild(std::move(node)));
    Zombie("target", 900.0f, 2);
    // More than three seconds with a target ahead: a plant lacking both sprite and fire component
    // must get through its steps and stay in Idle.
    Step(200);
    EXPECT_EQ(plant->bodySprite, nullptr);
    EXPECT_EQ(plant->fireConponent, nullptr);
    EXPECT_EQ(plant->state.CurrentState(), "Idle");
}

}  // namespace
