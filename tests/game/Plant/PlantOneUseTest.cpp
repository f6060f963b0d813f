/*
 * Follows plants that go off once, from planting to removal: they arm, go off in the frame their
 * "Ready" clip completes, and are gone a step later. Armed plants one beside a zombie and hangs a
 * probe on its event list, which copies the plant's condition into moment at the instant of the
 * blast, as the plant is gone soon after. Tests step until reached fills, then compare moment,
 * sounds and effects with the OneUseCase. Others stop the plant's time or destroy it first, and
 * expect no blast.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Character/Plant/Normal/CherryBomb/CherryBomb.h"
#include "game/Character/Plant/Normal/Doomshroom/Doomshroom.h"
#include "game/Character/Plant/Normal/IceShroom/IceShroom.h"
#include "game/Character/Plant/Normal/Jalapeno/Jalapeno.h"
#include "game/Character/Plant/Quimbrel/CherryJalapeno/CherryJalapeno.h"
#include "game/Character/Plant/Quimbrel/HypnoDoomShroom/HypnoDoomShroom.h"
#include "game/Character/Plant/Quimbrel/SunBomb/SunBomb.h"
#include "game/Particles/Explosion/CherryBombExplosion/CherryBombExplosion.h"
#include "game/Particles/Explosion/DoomShroomExplosion/DoomShroomExplosion.h"
#include "game/Particles/Fire/ParticlesFire/ParticlesFire.h"
#include "tests/game/Plant/OneUseFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The effects on the plant's own spot when it goes off, by kind.
using EffectsAtPlant = std::function<int(OneUseFixture&, engine::Vector2)>;

template <class T>
int AtPlant(std::vector<T*> effects, engine::Vector2 pos) {
    // Only effects that have not yet run for any time count, which leaves out those still playing
    // from an earlier blast.
    int count = 0;
    for (T* effect : effects)
        count += effect->GetGlobalPosition() == pos && effect->GetTime() == 0.0;
    return count;
}

struct OneUseCase {
    std::string scene;
    // "Ready" clip length and factor.
    double clip = 0.0;
    double factor = 1.0;
    const char* sound = nullptr;
    bool bomb = false;
    bool doom = false;
    bool burn = false;
};

std::ostream& operator<<(std::ostream& out, const OneUseCase& c) {
    return out << c.scene.substr(c.scene.rfind('/') + 1);
}

const char* const kBomb = "Assets/Audio/Effect/Plant/Cherrybomb/Cherrybomb.ogg";
const char* const kBurn = "Assets/Audio/Effect/Plant/Jalapeno/Jalapeno.ogg";

// The delay is the clip length divided by its factor: 0.9 / 0.75 gives 1.2 s for the first two,
// and 3.0 / 3.0 gives 1 s. The IceShroom row has no sound and no effect, so the test demands
// silence there.
std::vector<OneUseCase> Cases() {
    return {
        {std::string(CherryBomb::kScenePath), 0.9, 0.75, kBomb, true},
        {std::string(SunBomb::kScenePath), 0.9, 0.75, kBomb, true},
        {std::string(Doomshroom::kScenePath), 3.0, 3.0, kBomb, false, true},
        {std::string(HypnoDoomShroom::kScenePath), 3.0, 3.0, kBomb, false, true},
        {std::string(IceShroom::kScenePath), 0.75, 0.75, nullptr},
        {std::string(Jalapeno::kScenePath), 1.0, 1.0, kBurn, false, false, true},
        {std::string(CherryJalapeno::kScenePath), 1.0, 1.0, kBurn, false, false, true},
    };
}

class PlantOneUseTest : public OneUseFixture, public testing::WithParamInterface<OneUseCase> {
protected:
    // What the events saw of the plant when they ran.
    struct Moment {
        // These starting values fail the checks, so a probe that never ran cannot pass for a
        // correct blast.
        double time = -1.0;
        bool destroyed = true;
        bool armed = false;
        int effectsAtPlant = -1;
    };

    BattlePlantKind* Armed() {
        // The zombie survives the probe, so a second round in the same test reuses it. Another one
        // would make two names in reached.
        if (!characterNode->FindChild("Near"))
            ZombieAt("Near", {5, 2});
        BattlePlantKind* plant = Probed(GetParam().scene, {4, 2});
        planted = tree.GetTime();
        plant->rangeEffectComponent->eventList.push_back(
            std::make_shared<ProbeEvent>([this, plant](BattleCharacter*) {
                moment = {tree.GetTime() - planted, plant->IsDestroyed(),
                          plant->processMode == BattleCharacter::PROCESS::INVINCIBLE_BULLET,
                          EffectsOnPlant(plant->GetGlobalPosition())};
            }));
        return plant;
    }

    int EffectsOnPlant(engine::Vector2 pos) {
        return AtPlant(Effects<CherryBombExplosion>(), pos) +
               AtPlant(Effects<DoomShroomExplosion>(), pos) +
               AtPlant(Effects<ParticlesFire>(), pos);
    }
    // Adds up both sounds, so that playing the wrong one as well as the right one is noticed.
    int EndSounds() { return Plays(kBomb) + Plays(kBurn); }
    // A doubled animation speed halves the wait: 1.2 s becomes 0.6 s.
    double GoesOffAfter(float animeScale = 1.0f) const {
        return GetParam().clip / GetParam().factor / animeScale;
    }

    double planted = 0.0;
    Moment moment;
};

TEST_P(PlantOneUseTest, GoesOffInTheFrameItsReadyClipCompletesThenGoes) {
    for (float animeScale : {1.0f, 2.0f}) {
        SCOPED_TRACE(animeScale);
        Battle().plantAnimeScale = animeScale;
        reached.clear();
        Recording().ClearLog();
        moment = {};
        BattlePlantKind* plant = Armed();
        // Tells later whether the plant was freed, when the raw pointer may no longer be used.
        engine::NodeRef<BattlePlantKind> ref(plant);
        Step();
        EXPECT_TRUE(plant->state.IsInState("Ready"));
        EXPECT_EQ(plant->processMode, BattleCharacter::PROCESS::INVINCIBLE_BULLET);
        RunUntilReached(5.0);

        // Together with the next check this allows up to one frame late but not early, since the
        // clip can only complete on a frame.
        EXPECT_NEAR(moment.time, GoesOffAfter(animeScale), kFrame + 1e-6);
        EXPECT_GE(moment.time, GoesOffAfter(animeScale) - 1e-6);
        EXPECT_FALSE(moment.destroyed);
        EXPECT_TRUE(moment.armed);
        EXPECT_EQ(reached, std::vector<std::string>{"Near"});
        EXPECT_EQ(EndSounds(), GetParam().sound ? 1 : 0);
        if (GetParam().sound) {
            EXPECT_EQ(Plays(GetParam().sound), 1);
        }
        const bool effect = GetParam().bomb || GetParam().doom || GetParam().burn;
        EXPECT_EQ(moment.effectsAtPlant, effect ? 1 : 0);
        EXPECT_EQ(static_cast<int>(Effects<CherryBombExplosion>().size()), GetParam().bomb ? 1 : 0);
        EXPECT_EQ(static_cast<int>(Effects<DoomShroomExplosion>().size()), GetParam().doom ? 1 : 0);
        Step();
        EXPECT_FALSE(ref.IsValid());
        // Two more seconds show that the blast happened once and does not repeat.
        RunUntilReached(2.0);
        EXPECT_EQ(reached.size(), 1u);
        Run(120);  // lets the effects go back to the pool
    }
}

TEST_P(PlantOneUseTest, WithItsTimeStoppedItStaysArmedUntilTheTimeRunsAgain) {
    Battle().plantAnimeScale = 0.0f;
    BattlePlantKind* plant = Armed();
    RunUntilReached(10.0);
    EXPECT_TRUE(reached.empty());
    EXPECT_FALSE(plant->IsDestroyed());
    EXPECT_EQ(plant->processMode, BattleCharacter::PROCESS::INVINCIBLE_BULLET);

    Battle().plantAnimeScale = 1.0f;
    // No clip time passed while the scale was 0, so the full delay still lies ahead. The probe
    // reads planted when it runs, and so measures from here.
    planted = tree.GetTime();
    RunUntilReached(5.0);
    EXPECT_NEAR(moment.time, GoesOffAfter(), kFrame + 1e-6);
    EXPECT_EQ(reached, std::vector<std::string>{"Near"});
}

TEST_P(PlantOneUseTest, DestroyedWhileArmedItNeverGoesOff) {
    BattlePlantKind* plant = Armed();
    // Half the delay, for example 36 of 72 frames at 1.2 s, so the plant is destroyed while surely
    // still armed.
    Run(static_cast<int>(GoesOffAfter() * 60.0 / 2.0));
    plant->Destroy();
    RunUntilReached(5.0);
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(EndSounds(), 0);
    EXPECT_TRUE(Effects<CherryBombExplosion>().empty());
    EXPECT_TRUE(Effects<DoomShroomExplosion>().empty());
    EXPECT_TRUE(Effects<ParticlesFire>().empty());
}

// Stands before the plants in the character layer, so it acts before their clips advance.
class Destroyer : public engine::Node2D {
public:
    Destroyer() : engine::Node2D("Destroyer") {}
    engine::NodeRef<BattleCharacter> victim;
    int frames = 0;

protected:
    void Process(double /*delta*/) override {
        // Acts once, when the count falls to 0. Left at its initial 0 it drops to -1 and goes on
        // down, so the node does nothing until a test sets frames.
        if (--frames == 0 && victim.IsValid())
            victim.Get()->Destroy();
    }
};

TEST_P(PlantOneUseTest, DestroyedEarlierInTheFrameItsClipCompletesItNeverGoesOff) {
    // Added ahead of both plants, because its place among the children is what lets it act first
    // in a frame.
    auto* destroyer = Add<Destroyer>({0.0f, 0.0f});
    Armed();
    int frames = 0;
    // The first plant is there to measure how many steps a blast takes. The second is then
    // destroyed in exactly that step, just before its clip would complete.
    while (reached.empty() && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(reached.empty());
    Run(120);
    reached.clear();
    Recording().ClearLog();

    // Column 6 keeps the zombie in column 5 within reach, so an empty list means no blast and not
    // a missed target.
    BattlePlantKind* plant = Probed(GetParam().scene, {6, 2});
    destroyer->victim = plant;
    destroyer->frames = frames;
    RunUntilReached(5.0);
    EXPECT_TRUE(reached.empty());
    EXPECT_FALSE(destroyer->victim.IsValid());
    EXPECT_EQ(EndSounds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlantOneUseTest, testing::ValuesIn(Cases()));

}  // namespace
