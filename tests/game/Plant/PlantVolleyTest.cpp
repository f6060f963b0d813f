/*
 * Checks the shots of one volley, for a range of shooter plants, against a table of timings,
 * velocities, offsets and sound counts. Small builders assemble the table, and the parameterised
 * suite crosses its rows with three ways of planting. Volley() puts up one zombie and one plant
 * and steps the tree, while the fixture collects `shots` and the fireReady handler collects
 * `signals`. The tests compare those two lists with the row, so Volley() has to run before they
 * are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/Plant/PlantFixture.h"

namespace {

// The tolerance for shot times: waits end on whole frames, so a shot may be seen up to one frame
// away from its computed time.
constexpr double kFrame = 1.0 / 60.0;
// The length of one u in seconds at normal speed, handed to the plant as its interval. A shot at
// 0.4 u is due 0.4 * 1.5 = 0.6 s after the signal.
constexpr float kInterval = 1.5f;

// One shot of a volley: when (u after the fire signal), from which component, and the ranges
// its velocity and offset must fall in (unflipped).
struct ExpectedShot {
    double atU = 0.0;
    std::string from = "Pea";
    float vxMin = 500.0f, vxMax = 500.0f;
    float vyMin = 0.0f, vyMax = 0.0f;
    engine::Vector2 offsetMin{}, offsetMax{};
};

struct VolleyCase {
    std::string kind;
    std::string folder;
    std::vector<ExpectedShot> shots;
    // Given separately because it does not follow from the number of shots: CrazyGatling has 36
    // shots and 4 sounds, SplitPea 3 shots and 3 sounds.
    int sounds = 0;
};

std::ostream& operator<<(std::ostream& out, const VolleyCase& c) {
    return out << c.kind;
}

// Every call at `times` fires `perCall`.
std::vector<ExpectedShot> Calls(const std::vector<double>& times,
                                const std::vector<ExpectedShot>& perCall) {
    std::vector<ExpectedShot> shots;
    for (double at : times) {
        for (ExpectedShot shot : perCall) {
            shot.atU = at;
            shots.push_back(shot);
        }
    }
    return shots;
}

ExpectedShot Speed(float from, float to, std::string component = "Pea") {
    ExpectedShot shot;
    shot.from = std::move(component);
    shot.vxMin = from;
    shot.vxMax = to;
    return shot;
}
ExpectedShot Straight(float speed) {
    return Speed(speed, speed);
}
ExpectedShot Scattered(ExpectedShot shot, engine::Vector2 from, engine::Vector2 to) {
    shot.offsetMin = from;
    shot.offsetMax = to;
    return shot;
}
// Splits a speed of 500 along an angle: 20 degrees gives about 469.8 in x and 171.0 in y. A
// negative angle leaves x the same and turns y negative.
ExpectedShot Fan(float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    ExpectedShot shot = Straight(500.0f * std::cos(a));
    shot.vyMin = shot.vyMax = 500.0f * std::sin(a);
    return shot;
}

std::vector<ExpectedShot> FanCall() {
    std::vector<ExpectedShot> fan;
    for (float degrees = -20.0f; degrees <= 20.0f; degrees += 5.0f)
        fan.push_back(Fan(degrees));
    return fan;
}

std::vector<VolleyCase> Cases() {
    const ExpectedShot pea = Straight(500.0f);
    const ExpectedShot slow = Straight(300.0f);
    const ExpectedShot gatling = Scattered(Speed(400.0f, 600.0f), {0, -15}, {0, 15});
    const ExpectedShot jitter = Scattered(slow, {-10, -10}, {10, 10});
    const std::vector<double> gatling3{0.4, 0.6, 0.8};
    ExpectedShot back = Straight(-500.0f);
    back.from = "Second";
    // SplitPea fires both ways at 0.2 u and once more backwards at 0.4 u. The last shot is
    // appended by hand because Calls() repeats the same group at each time.
    std::vector<ExpectedShot> split = Calls({0.2}, {pea, back});
    split.push_back(back);
    split.back().atU = 0.4;
    return {
        {"PeaShooterSingle", "Normal", Calls({0.2}, {pea}), 1},
        {"SnowPea", "Normal", Calls({0.2}, {pea}), 1},
        {"PeaShooter", "Normal", Calls({0.2, 0.7}, {pea}), 2},
        {"CactusShooter", "Quimbrel", Calls({0.2, 0.7}, {pea}), 2},
        {"GatlingPea", "Normal", Calls({0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6}, {gatling}), 7},
        {"CrazyGatling", "Normal", Calls({0.4, 0.6, 0.8, 1.0}, FanCall()), 4},
        {"SplitPea", "Normal", split, 3},
        {"Lobwen", "Normal", Calls({0.5}, {pea}), 1},
        {"Tossary", "Normal", Calls({0.5}, {pea}), 1},
        {"WinterMelon", "Normal", Calls({0.5}, {pea}), 1},
        {"Hurlen", "Normal", Calls({0.5}, {pea}), 1},
        {"Cactus", "Normal", Calls({0.5}, {pea}), 1},
        {"CatSunflower", "Quimbrel", Calls({0.5}, {slow}), 1},
        {"GoldMelon", "Quimbrel", Calls({0.5, 0.5}, {Speed(400.0f, 600.0f)}), 2},
        {"HamburgerShooter", "Quimbrel",
         Calls({0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90}, {pea}), 8},
        {"CatPot", "Quimbrel", Calls({0.5, 0.75}, {slow}), 2},
        {"WinterMelonCattail", "Quimbrel", Calls({0.5, 0.75}, {slow}), 2},
        {"Cattail", "Normal",
         Calls({0.5, 0.75}, {Scattered(slow, {0, 5}, {0, 5}), Scattered(slow, {0, -5}, {0, -5})}),
         2},
        {"CoinCattail", "Quimbrel", Calls({0.5}, {jitter}), 1},
        {"MelonCattail", "Quimbrel", Calls({0.5}, {jitter, jitter, jitter}), 1},
        {"GatlingPot", "Quimbrel", Calls(gatling3, {gatling}), 3},
        {"GatlingCabbage", "Quimbrel", Calls(gatling3, {Speed(400.0f, 600.0f, "Second"), gatling}),
         3},
    };
}

enum class Planting { PLAIN, FLIPPED, DOUBLE_SPEED };

// A failing case names its planting instead of dumping bytes.
void PrintTo(Planting planting, std::ostream* out) {
    constexpr const char* kNames[] = {"plain", "flipped", "double speed"};
    *out << kNames[static_cast<int>(planting)];
}

// One volley of each kind, its target leaving at the fire signal so no second volley starts.
class PlantVolleyTest : public PlantFixture,
                        public ::testing::WithParamInterface<std::tuple<VolleyCase, Planting>> {
protected:
    // With destroyAtFirstShot the plant is destroyed in the frame its first shot is seen.
    void Volley(const VolleyCase& kind, Planting planting, bool destroyAtFirstShot = false) {
        const bool flip = planting == Planting::FLIPPED;
        target = Zombie("target", flip ? 100.0f : 900.0f, 2);
        shooter = Plant("Prefab/Character/Plant/" + kind.folder + "/" + kind.kind + "/" + kind.kind,
                        {4, 2}, flip, kInterval);
        ASSERT_NE(shooter, nullptr);
        if (planting == Planting::DOUBLE_SPEED)
            shooter->animeScaleFactor = 2.0f;
        shooter->fireConponent->fireReady.Connect([this] {
            signals.push_back(tree.GetTime());
            target->SetGlobalPosition({1200.0f, Line(2)});
        });
        // The longest volley in the table ends 1.6 u after the signal, at 1.5 + 2.4 = 3.9 s. The
        // 360 frames last 6 s, so a surplus shot would show up too.
        for (int frame = 0; frame < 360; ++frame) {
            Run(1);
            // Stepping one frame at a time lets the plant be destroyed right after the frame of
            // its first shot. Clearing `shooter` keeps Destroy() from being called again on later
            // frames.
            if (destroyAtFirstShot && !shots.empty() && shooter) {
                shooter->Destroy();
                shooter = nullptr;
            }
        }
    }

    // Takes the bounds in either order, because Matches() multiplies them by the sign: 400 to 600
    // becomes -400 to -600 for a flipped plant.
    static bool Within(float value, float from, float to) {
        return value >= std::min(from, to) - 1e-3f && value <= std::max(from, to) + 1e-3f;
    }
    // Reads signals[0], so a signal must have been recorded. Of the ranges, just the x velocity is
    // mirrored by `sign`; vertical speed and offsets are compared as the table gives them.
    bool Matches(const SeenShot& seen, const ExpectedShot& want, double u, float sign) const {
        return std::abs(seen.time - signals[0] - want.atU * u) <= kFrame + 1e-6 &&
               seen.from == want.from && seen.lane == 2 &&
               Within(seen.velocity.x, sign * want.vxMin, sign * want.vxMax) &&
               Within(seen.velocity.y, want.vyMin, want.vyMax) &&
               Within(seen.offset.x, want.offsetMin.x, want.offsetMax.x) &&
               Within(seen.offset.y, want.offsetMin.y, want.offsetMax.y);
    }

    TestZombie* target = nullptr;
    std::vector<double> signals;
};

TEST_P(PlantVolleyTest, FiresTheKindsVolley) {
    const auto& [kind, planting] = GetParam();
    Volley(kind, planting);
    ASSERT_EQ(signals.size(), 1u);
    const double u = kInterval / (planting == Planting::DOUBLE_SPEED ? 2.0 : 1.0);
    EXPECT_NEAR(signals[0], u, 1e-6);
    const float sign = planting == Planting::FLIPPED ? -1.0f : 1.0f;
    ASSERT_EQ(shots.size(), kind.shots.size());
    // The order of shots within one frame is left open, so an expected shot is looked for in the
    // whole list. `used` stops one seen shot from satisfying two expected ones, as could happen
    // with the three alike shots of MelonCattail.
    std::vector<bool> used(shots.size(), false);
    for (std::size_t i = 0; i < kind.shots.size(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < shots.size() && !found; ++j) {
            if (!used[j] && Matches(shots[j], kind.shots[i], u, sign))
                used[j] = found = true;
        }
        EXPECT_TRUE(found) << "shot " << i << " at " << kind.shots[i].atU << " u";
    }
    EXPECT_EQ(FireSounds(), kind.sounds);
}

TEST_P(PlantVolleyTest, DestroyedAtItsFirstShotItFiresNoMore) {
    const auto& [kind, planting] = GetParam();
    Volley(kind, planting, true);
    ASSERT_FALSE(shots.empty());
    const double firstAt = kind.shots.front().atU;
    // Shots that share the first time are fired in the same frame and still count: 9 for
    // CrazyGatling, 2 for SplitPea. Comparing doubles with == works because Calls() copies the
    // same value into each of them.
    const auto firstFrame = static_cast<std::size_t>(
        std::count_if(kind.shots.begin(), kind.shots.end(),
                      [firstAt](const ExpectedShot& shot) { return shot.atU == firstAt; }));
    EXPECT_EQ(shots.size(), firstFrame);
    for (const SeenShot& shot : shots)
        EXPECT_DOUBLE_EQ(shot.time, shots.front().time);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<VolleyCase, Planting>>& info) {
    // The entries follow the order of Planting, whose value is the index. They have no spaces
    // because googletest accepts only letters, digits and underscores in a case name.
    constexpr std::array<const char*, 3> kPlanting{"Plain", "Flipped", "DoubleSpeed"};
    return std::get<0>(info.param).kind + kPlanting[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryShooter, PlantVolleyTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()),
                                            ::testing::Values(Planting::PLAIN, Planting::FLIPPED,
                                                              Planting::DOUBLE_SPEED)),
                         CaseName);

}  // namespace
