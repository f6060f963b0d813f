/*
 * Plants lane shooters from their scenes on a tree stepped by hand and checks when, from which
 * point and into which lanes a volley goes, how its side shots slide into the lanes beside, and
 * what is left of it when the plant is removed or moved. Volley builds the scene and fills the
 * shared shooter, target, signals and outAtSounds; Seen then turns the recorded shots into times
 * after the first fire signal, ready to compare with Expected. Slide tests skip Volley and advance
 * with FineRunUntilShot and FineStep, because they need exact positions at a known frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/Character/Plant/Quimbrel/HypnoShroomShooter/HypnoShroomShooter.h"
#include "tests/game/Plant/PlantFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A power of two has no rounding error in binary, so whole numbers of these frames add up exactly
// to the slide times: 16 frames to 0.25 s and 32 to 0.5 s.
constexpr double kFineFrame = 1.0 / 64.0;
constexpr float kCell = 95.0f;

struct LaneKind {
    std::string kind;
    std::string folder;
    // Counted from the fire signal in units of the fire interval, while slideTime is in seconds
    // and does not scale with the interval.
    double callU = 0.0;
    double slideTime = 0.0;
    // The own lane's shot comes from fireConponent2, the sound first and a second lower shot.
    bool brother = false;

    std::string Scene() const {
        return "Prefab/Character/Plant/" + folder + "/" + kind + "/" + kind;
    }
};

std::ostream& operator<<(std::ostream& out, const LaneKind& kind) {
    return out << kind.kind;
}

// The tests without parameters pick their kind by index (0, 1 and 3), so a row inserted or moved
// here silently changes what they test.
const std::vector<LaneKind> kKinds{
    {"Vesquin", "Normal", 0.2, 0.25},
    {"VesquinBrother", "Quimbrel", 0.2, 0.25, true},
    {"IceCactus", "Quimbrel", 0.5, 0.5},
    {"HypnoShroomShooter", "Quimbrel", 0.6, 0.5},
};

// Serves for both the wanted and the observed shots, so atU has to mean the same on both sides:
// intervals since the fire signal.
struct LaneShot {
    double atU = 0.0;
    int lane = -1;
    std::string from = "Pea";
};

std::ostream& operator<<(std::ostream& out, const LaneShot& shot) {
    return out << shot.from << " lane " << shot.lane << " at " << shot.atU << " u";
}

// What one volley of `kind` in `row` of a lawn of `lanes` lanes must fire.
std::vector<LaneShot> Expected(const LaneKind& kind, int row, int lanes) {
    // The plant's own lane gets its shot on any lawn, while the top lane has no lane above and the
    // last none below. A plain kind in row 2 of 5 gives lanes 2, 1 and 3; in row 0 of 1 it gives
    // lane 0 alone.
    std::vector<LaneShot> shots{{kind.callU, row, kind.brother ? "Second" : "Pea"}};
    if (row > 0)
        shots.push_back({kind.callU, row - 1});
    if (row < lanes - 1)
        shots.push_back({kind.callU, row + 1});
    // Half an interval after the call, so at 0.2 + 0.5 = 0.7 u, and only where a lane below
    // exists. The brother thus fires four shots from row 2 of 5 but two from row 4.
    if (kind.brother && row < lanes - 1)
        shots.push_back({kind.callU + 0.5, row + 1});
    return shots;
}

// A projectile event that notes the lane of the shot and the name of what it struck.
class LaneStrikeEvent : public ProjectileEventConfig {
public:
    explicit LaneStrikeEvent(std::vector<std::pair<int, std::string>>* strikes)
        : strikes_(strikes) {}
    std::string_view TypeName() const override { return "LaneStrikeEvent"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    void Execute(BattleProjectile* projectile, BattleCharacter* /*firer*/, BattleCharacter* target,
                 bool /*isAoe*/) override {
        // The lane noted is the shot's and the name is the target's, so a shot that strikes across
        // lanes shows up as a mismatched pair. A call without a target notes nothing.
        if (target)
            strikes_->emplace_back(projectile->gridPos.y, target->GetName());
    }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<LaneStrikeEvent>(*this);
    }

private:
    // Borrowed from the test and copied as a pointer by Clone, so strikes land in one list
    // whichever copy of the event runs. The list has to outlive them all.
    std::vector<std::pair<int, std::string>>* strikes_;
};

class PlantLaneShooterTest : public PlantFixture {
protected:
    // At one second, a time in u and a time in seconds are the same number.
    static constexpr float kInterval = 1.0f;

    // Plants `kind` in `row`, a target in the lane `targetLane` that leaves at the fire signal,
    // and steps `frames` frames.
    BattlePlantKind* Volley(const LaneKind& kind, int row, int targetLane, bool flip = false,
                            int frames = 120) {
        // A flipped plant shoots to the left, so its target has to stand on that side of column 4.
        target = Zombie("target", flip ? 100.0f : 900.0f, targetLane);
        shooter = Plant(kind.Scene(), {4, row}, flip, kInterval);
        if (!shooter)
            return nullptr;
        // The tests count on a single volley although 120 frames last two seconds, twice the
        // interval. Sending the target off to x 1200 at the signal is what keeps a second one from
        // starting.
        shooter->fireConponent->fireReady.Connect([this] {
            signals.push_back(tree.GetTime());
            target->SetGlobalPosition({1200.0f, target->GetGlobalPosition().y});
        });
        // The number of pooled objects out at the moment of the sound tells whether it was played
        // before or after the shots were made.
        audio.played.Connect([this](const std::string&, const std::string&) {
            outAtSounds.push_back(ObjectManager::Get().OutCount());
        });
        // Tests that must step in during the volley pass 0 frames and do the stepping themselves.
        Run(frames);
        return shooter;
    }

    std::vector<LaneShot> Seen() const {
        std::vector<LaneShot> seen;
        // The first signal is the zero point: a shot at 1.2 s after a signal at 1.0 s becomes 0.2
        // u. With shots but no signal at(0) throws, so callers assert the signal count first.
        for (const SeenShot& shot : shots)
            seen.push_back({(shot.time - signals.at(0)) / kInterval, shot.lane, shot.from});
        return seen;
    }

    // A shot made this frame (still at its start) in `lane`.
    static BattleProjectile* NewShot(int lane) {
        // Works only straight after the step that made the shot, since one more step carries it
        // away from rememberPos. The other conditions drop shots that rest outside the tree or are
        // already spent. With several matches the last one visited wins, and with none the result
        // is null.
        BattleProjectile* found = nullptr;
        ObjectManager::Get().ForEachChild([&found, lane](engine::Node* node) {
            auto* shot = dynamic_cast<BattleProjectile*>(node);
            if (shot && shot->IsInsideTree() && !shot->hitOver && shot->gridPos.y == lane &&
                shot->GetGlobalPosition() == shot->rememberPos)
                found = shot;
        });
        return found;
    }
    // Steps at dt 1/64 until a shot into `lane` is made.
    BattleProjectile* FineRunUntilShot(int lane) {
        // 200 frames are 3.125 s, well beyond one interval plus the latest call at 0.6 u. A plant
        // that never fires ends in null and a failed assertion instead of an endless loop.
        for (int i = 0; i < 200; ++i) {
            tree.Step(kFineFrame);
            if (BattleProjectile* shot = NewShot(lane))
                return shot;
        }
        return nullptr;
    }
    void FineStep(int frames) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFineFrame);
    }

    TestZombie* target = nullptr;
    std::vector<double> signals;
    std::vector<std::size_t> outAtSounds;
};

class PlantLaneVolleyTest
    : public PlantLaneShooterTest,
      public ::testing::WithParamInterface<std::tuple<LaneKind, std::tuple<int, int>>> {};

TEST_P(PlantLaneVolleyTest, FiresIntoItsLaneAndTheLanesBeside) {
    const auto& [kind, lawn] = GetParam();
    const auto& [row, lanes] = lawn;
    // Set before planting, because the number of lanes decides which side shots exist.
    plantControl->gridNum = {9, lanes};
    ASSERT_NE(Volley(kind, row, row), nullptr);
    ASSERT_EQ(signals.size(), 1u);
    std::vector<LaneShot> seen = Seen();
    std::vector<LaneShot> want = Expected(kind, row, lanes);
    // Shots made in the same frame have no order worth testing, so both lists are sorted alike
    // before they are compared by index. Time comes last in the key to keep the brother's two
    // shots into the lower lane apart, 0.2 u before 0.7 u.
    const auto order = [](const LaneShot& a, const LaneShot& b) {
        return std::tie(a.lane, a.from, a.atU) < std::tie(b.lane, b.from, b.atU);
    };
    std::sort(seen.begin(), seen.end(), order);
    std::sort(want.begin(), want.end(), order);
    ASSERT_EQ(seen.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].lane, want[i].lane) << want[i];
        EXPECT_EQ(seen[i].from, want[i].from) << want[i];
        // Waits end within the frame that reaches them.
        EXPECT_NEAR(seen[i].atU, want[i].atU, kFrame + 1e-6) << want[i];
    }
    // One sound for the whole volley, even for the brother, whose last shot follows much later.
    ASSERT_EQ(outAtSounds.size(), 1u);
    // Only this call's shots are out: none yet when the sound comes first.
    const auto callShots = static_cast<std::size_t>(std::count_if(
        want.begin(), want.end(), [&kind](const LaneShot& s) { return s.atU == kind.callU; }));
    // In row 2 of 5 a plain kind must have 3 shots out when its sound plays, and in row 0 of 1
    // just one.
    EXPECT_EQ(outAtSounds[0], kind.brother ? 0u : callShots);
}

std::string VolleyName(
    const ::testing::TestParamInfo<std::tuple<LaneKind, std::tuple<int, int>>>& info) {
    // Gives names such as VesquinRow0Of5, which stay unique because kind, row and lane count are
    // all part of them.
    const auto& [row, lanes] = std::get<1>(info.param);
    return std::get<0>(info.param).kind + "Row" + std::to_string(row) + "Of" +
           std::to_string(lanes);
}

INSTANTIATE_TEST_SUITE_P(EveryLaneShooter, PlantLaneVolleyTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(std::tuple{0, 5}, std::tuple{2, 5},
                                                              std::tuple{4, 5}, std::tuple{0, 1})),
                         VolleyName);

class PlantLaneKindTest : public PlantLaneShooterTest,
                          public ::testing::WithParamInterface<LaneKind> {};

TEST_P(PlantLaneKindTest, AnEnemyOnlyInTheLaneAboveFiresEveryShot) {
    for (const bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        // Both directions run in one test on one fixture, so the records of the first round must
        // go before the second; Seen and the signal count would otherwise mix the two.
        shots.clear();
        signals.clear();
        ASSERT_NE(Volley(GetParam(), 2, 1, flip), nullptr);
        ASSERT_EQ(signals.size(), 1u);
        std::vector<int> lanes;
        for (const SeenShot& shot : shots) {
            lanes.push_back(shot.lane);
            // The vertical speed is 0 for the side shots as well: they change lanes by being
            // moved, not by flying at an angle.
            EXPECT_EQ(shot.velocity, (engine::Vector2{flip ? -500.0f : 500.0f, 0.0f}));
        }
        std::sort(lanes.begin(), lanes.end());
        // The brother fires twice into lane 3, so repeats are removed and only the set of lanes is
        // compared.
        lanes.erase(std::unique(lanes.begin(), lanes.end()), lanes.end());
        EXPECT_EQ(lanes, (std::vector<int>{1, 2, 3}));
        shooter->Destroy();
        target->Destroy();
        Step();
    }
}

TEST_P(PlantLaneKindTest, SideShotsSlideOneCellOverTheSlideTime) {
    const LaneKind& kind = GetParam();
    Zombie("target", 900.0f, 2);
    ASSERT_NE(Plant(kind.Scene(), {4, 2}, false, kInterval), nullptr);
    BattleProjectile* upper = FineRunUntilShot(1);
    // Found without another step because both side shots are made in the same frame.
    BattleProjectile* lower = NewShot(3);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    const engine::Vector2 start = upper->GetGlobalPosition();
    EXPECT_FLOAT_EQ(lower->GetGlobalPosition().y, start.y);
    const int slideFrames = static_cast<int>(std::lround(kind.slideTime / kFineFrame));
    // Half the time must give half the way, which holds only for a slide at constant speed. With
    // 16 slide frames, 8 of them move the shot 47.5 of the 95 units.
    FineStep(slideFrames / 2);
    EXPECT_FLOAT_EQ(upper->GetGlobalPosition().y, start.y - 0.5f * kCell);
    EXPECT_FLOAT_EQ(lower->GetGlobalPosition().y, start.y + 0.5f * kCell);
    FineStep(slideFrames - slideFrames / 2);
    EXPECT_FLOAT_EQ(upper->GetGlobalPosition().y, start.y - kCell);
    EXPECT_FLOAT_EQ(lower->GetGlobalPosition().y, start.y + kCell);
    // Frames past the end show that the height then holds while the flight goes on. For a 0.25 s
    // slide that makes 24 frames, 0.375 s, and 187.5 units along x.
    FineStep(8);
    EXPECT_FLOAT_EQ(upper->GetGlobalPosition().y, start.y - kCell);
    EXPECT_FLOAT_EQ(upper->GetGlobalPosition().x,
                    start.x + 500.0f * static_cast<float>((slideFrames + 8) * kFineFrame));
}

TEST_P(PlantLaneKindTest, RemovedMidSlideItLeavesTheShotAtTheHeightReached) {
    const LaneKind& kind = GetParam();
    Zombie("target", 900.0f, 2);
    BattlePlantKind* plant = Plant(kind.Scene(), {4, 2}, false, kInterval);
    BattleProjectile* upper = FineRunUntilShot(1);
    ASSERT_NE(upper, nullptr);
    const float startY = upper->GetGlobalPosition().y;
    const int slideFrames = static_cast<int>(std::lround(kind.slideTime / kFineFrame));
    FineStep(slideFrames / 4);
    // The slide stops with its plant. After a quarter of it the shot has moved 23.75 units, and a
    // further full slide time must add nothing to that, though it still flies on and still counts
    // in lane 1.
    plant->Destroy();
    const engine::Vector2 reached = upper->GetGlobalPosition();
    EXPECT_FLOAT_EQ(reached.y, startY - 0.25f * kCell);
    FineStep(slideFrames);
    EXPECT_FLOAT_EQ(upper->GetGlobalPosition().y, reached.y);
    EXPECT_GT(upper->GetGlobalPosition().x, reached.x);
    EXPECT_EQ(upper->gridPos.y, 1);
    EXPECT_FALSE(upper->hitOver);
}

INSTANTIATE_TEST_SUITE_P(EveryLaneShooter, PlantLaneKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.kind; });

TEST_F(PlantLaneShooterTest, ASlidingShotStrikesOnlyInItsNewLane) {
    std::vector<std::pair<int, std::string>> strikes;
    BattlePlantKind* plant = Plant(kKinds[0].Scene(), {2, 2}, false, kInterval);
    ASSERT_NE(plant, nullptr);
    auto projectile = std::make_shared<ProjectileConfig>();
    projectile->projectile.push_back(Config([&strikes](ProjectileSingleConfig& config) {
        config.event = {std::make_shared<LaneStrikeEvent>(&strikes)};
    }));
    plant->fireConponent->projectileConfig = projectile;
    plant->fireConponent->timer = kInterval;
    // Each stands where the shots pass while the side shots are still sliding.
    const float x = plant->fireConponent->firePosMarker->GetGlobalPosition().x;
    Zombie("own", x + 40.0f, 2);
    Zombie("above", x + 100.0f, 1);
    Zombie("below", x + 140.0f, 3);
    Run(60);
    std::sort(strikes.begin(), strikes.end());
    // The side shots pass the zombie of the plant's lane while still near its height, yet must
    // spare it. Each zombie therefore appears once, paired with its own lane.
    EXPECT_EQ(strikes,
              (std::vector<std::pair<int, std::string>>{{1, "above"}, {2, "own"}, {3, "below"}}));
}

TEST_F(PlantLaneShooterTest, ASlideNeverMovesTheNextFlightOfItsPooledShot) {
    BattlePlantKind* plant = Plant(kKinds[0].Scene(), {4, 2}, false, kInterval);
    ASSERT_NE(plant, nullptr);
    // Counted in the lane above but standing where the shots start, so the upper shot
    // strikes it at once.
    TestZombie* blocker = Zombie("blocker", 900.0f, 1);
    plant->fireConponent->fireReady.Connect([this, plant, blocker] {
        blocker->SetGlobalPosition(
            {plant->fireConponent->firePosMarker->GetGlobalPosition().x, Line(2)});
    });
    BattleProjectile* upper = nullptr;
    for (int i = 0; i < 200 && !upper; ++i) {
        Step();
        upper = NewShot(1);
    }
    ASSERT_NE(upper, nullptr);
    for (int i = 0; i < 30 && upper->IsInsideTree(); ++i)
        Step();
    ASSERT_FALSE(upper->IsInsideTree());
    blocker->Destroy();
    BattleProjectile* again = Shoot(Config(), {300.0f, 200.0f}, {100.0f, 0.0f}, 0);
    // The rest proves something only if the pool hands out the very shot whose slide was cut
    // short.
    ASSERT_EQ(again, upper);
    Step(10);
    // The new flight has no vertical speed, so a changed height could only come from the old slide
    // still moving the shot.
    EXPECT_FLOAT_EQ(again->GetGlobalPosition().y, 200.0f);
}

TEST_F(PlantLaneShooterTest, TheBrotherRemovedDuringItsWaitFiresNoSecondLowerShot) {
    ASSERT_NE(Volley(kKinds[1], 2, 2, false, 0), nullptr);
    // The first three shots arrive in one frame at 0.2 u, so the loop ends inside the half
    // interval before the fourth.
    while (shots.empty())
        Run(1);
    shooter->Destroy();
    Run(60);
    EXPECT_EQ(shots.size(), 3u);
}

TEST_F(PlantLaneShooterTest, TheBrotherCarriedToTheBottomLaneFiresNoSecondLowerShot) {
    ASSERT_NE(Volley(kKinds[1], 3, 3, false, 0), nullptr);
    while (shots.empty())
        Run(1);
    // The lane below is looked up after the wait, not remembered from the start of the volley.
    // From row 4 the late shot would go to lane 5, which does not exist.
    shooter->SetGridPos({4, 4});
    Run(60);
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_TRUE(std::none_of(shots.begin(), shots.end(),
                             [](const SeenShot& shot) { return shot.lane > 4; }));
}

TEST_F(PlantLaneShooterTest, TheHypnoShooterRemovesItselfAtTheEndOfItsLife) {
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        auto* plant =
            dynamic_cast<HypnoShroomShooter*>(Plant(kKinds[3].Scene(), {4, 2}, false, kInterval));
        ASSERT_NE(plant, nullptr);
        plant->animeScaleFactor = scale;
        // The plant frees itself during the test, so its end is read through a reference that
        // notices this and not through the raw pointer.
        const engine::NodeRef<HypnoShroomShooter> alive(plant);
        // The life of 20 s stretches with a slower animation: 1280 frames at scale 1 and 2560 at
        // scale 0.5. The plant must last to the frame before and be gone after that one.
        const int lastFrame = static_cast<int>(std::lround(20.0 / scale / kFineFrame));
        FineStep(lastFrame - 1);
        ASSERT_TRUE(alive.IsValid());
        EXPECT_FALSE(plant->IsDestroyed());
        FineStep(1);
        // Destroyed in that frame's step, and so freed at its end.
        EXPECT_FALSE(alive.IsValid());
    }
}

TEST_F(PlantLaneShooterTest, TheFirstHeadToEndItsFireClipReturnsThePlantToIdleOnce) {
    ASSERT_NE(Volley(kKinds[0], 2, 2, false, 0), nullptr);
    while (signals.empty())
        Run(1);
    Run(1);
    ASSERT_TRUE(shooter->state.IsInState("Fire"));
    // Head 3 nearly through its clip, so it ends first while the others still play theirs.
    skeleton::TrackEntry* third = shooter->HeadState(3)->GetCurrent(0);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->AnimationName(), "HeadFire3");
    // What is left is shorter than one frame, so the next step completes this clip.
    third->SetTrackTime(third->Duration() - 0.001f);
    int idles = 0;
    bool wasFire = true;
    for (int i = 0; i < 120; ++i) {
        Run(1);
        const bool fire = shooter->state.IsInState("Fire");
        // Counts each change from Fire to another state, so a plant that went back into Fire and
        // left it again would give 2.
        idles += wasFire && !fire;
        wasFire = fire;
    }
    EXPECT_EQ(idles, 1);
    for (int head = 1; head <= 3; ++head)
        EXPECT_EQ(shooter->HeadState(head)->GetCurrent(0)->AnimationName(),
                  "HeadIdle" + std::to_string(head));
}

}  // namespace
