/*
 * Puts biting zombies and plants into a running battle and checks whom DpsEatComponent picks, how
 * fast it drains them and when it lets go. A frame with a free mouth picks a victim without
 * hurting it; the following frames drain it. The choice is stored on both sides, in eatCharacter
 * on the biter and currentEatCharacter on the victim, and the tests check that both links end
 * together. Reach comes from overlapping areas, lane from gridPos, and the plant grid can name a
 * different victim than the one touched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Component/Zombie/DpsEatComponent/DpsEatComponent.h"
#include "tests/game/Component/ComponentFixture.h"

namespace {

// Plays matches by substring, so this path without an extension counts each sound file whose path
// contains it.
constexpr const char* kChomp = "Zombie/Chomp/Chomp";
constexpr const char* kGulp = "Zombie/Gulp/Gulp.ogg";

// Plain pointers into the scene. The mouth and the component are children of the zombie and go
// when it is freed.
struct Biter {
    TestZombie* zombie = nullptr;
    engine::Area2D* mouth = nullptr;
    DpsEatComponent* eat = nullptr;
};

// A zombie at x 600 whose mouth reaches x 565 .. 585; plants stand 80 px tall on their x.
class DpsEatComponentTest : public ComponentFixture {
protected:
    // The lane sets both the y position and gridPos, here 100 px a lane, so lane 2 stands at y
    // 300. A test that wants the two to disagree moves the node afterwards.
    Biter AddBiter(int lane, float x = 600.0f) {
        Biter biter;
        biter.zombie = Add<TestZombie>({x, 100.0f + 100.0f * lane}, "Zombie");
        biter.zombie->gridPos = {5, lane};
        AddArea(biter.zombie, {30, 90}, {0, -45}, "Body");
        biter.mouth = AddArea(biter.zombie, {20, 20}, {-25, -50}, "CollectionArea");
        biter.eat = biter.zombie->CreateChild<DpsEatComponent>();
        biter.eat->collectionArea = biter.mouth;
        biter.eat->alive = true;
        return biter;
    }

    // A plant stored as the main occupant of its cell; with an area unless told otherwise.
    TestPlant* AddPlant(const std::string& name, float x, engine::Vector2i cell, float hp,
                        bool withArea = true) {
        // The area is 40 px wide: a plant at 560 covers 540 to 580 and so overlaps a mouth at 565
        // to 585.
        auto* plant = Add<TestPlant>({x, 100.0f + 100.0f * cell.y}, name, hp);
        plant->gridPos = cell;
        if (withArea)
            AddArea(plant, {40, 80}, {0, -40}, "Body");
        // The cell has the say over who is eaten first, so a plant that merely stands there
        // without this entry takes another path, see APlantNoCellHoldsIsBittenItself.
        plantControl->grid[cell.x][cell.y].character = plant;
        return plant;
    }

    // Steps until the predicate holds, at most `limit` frames; returns the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        // The predicate is asked before each step, so nothing is stepped if it already holds.
        // Running into the limit does not fail by itself; the caller's next expectation has to
        // notice.
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

class DpsEatSpeedTest : public DpsEatComponentTest,
                        public testing::WithParamInterface<float> {};

// The scale slows the damage but not the sound: both parameters expect the same chomp frames.
TEST_P(DpsEatSpeedTest, DrainsAtDpsTimesAnimeScaleAndChompsEveryThreeQuartersOfASecond) {
    const float animeScale = GetParam();
    Battle().zombieAnimeScale = animeScale;
    Biter biter = AddBiter(2);
    TestPlant* plant = AddPlant("Plant", 560.0f, {4, 2}, 1000.0f);

    Step();
    EXPECT_EQ(biter.eat->eatCharacter.Get(), plant) << "the victim is chosen";
    EXPECT_EQ(plant->currentEatCharacter.Get(), biter.zombie);
    EXPECT_FLOAT_EQ(plant->instance->hp, 1000.0f) << "no damage on the frame of the choice";

    std::vector<int> chompFrames;
    for (int frame = 1; frame <= 100; ++frame) {
        // The audio log only grows, so a chomp in this frame is seen as a rise in the count.
        const int before = Plays(kChomp);
        Step();
        if (Plays(kChomp) > before)
            chompFrames.push_back(frame);
        // Sixty frames are one second: 100 hp lost at scale 1 leaves 900, 50 hp at scale 0.5
        // leaves 950. The tolerance takes up the rounding of sixty small subtractions.
        if (frame == 60) {
            EXPECT_NEAR(plant->instance->hp, 1000.0f - 100.0f * animeScale, 0.01f)
                << "one second of biting";
        }
    }
    EXPECT_EQ(chompFrames, (std::vector<int>{1, 46, 91})) << "every 45 frames of game time";
}

INSTANTIATE_TEST_SUITE_P(AnimeScale, DpsEatSpeedTest, testing::Values(0.5f, 1.0f));

TEST_F(DpsEatComponentTest, FinishingAVictimGulpsOnceAndTheNextFrameFindsTheNext) {
    struct Case {
        const char* name;
        // The victim's health in bites of one frame at 100 hp/s.
        float bites;
    };
    // One frame's damage, 100 / 60 or about 1.67 hp. A victim of 6.5 bites has about 10.83 hp and
    // is overshot by the seventh bite, while one of 1.0 bites is brought to zero exactly, the edge
    // where a strict comparison would miss the end.
    const float bite = 100.0f * static_cast<float>(kFrame);
    const std::vector<Case> cases = {
        {"damage to spare", 6.5f},
        {"no damage to spare", 1.0f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A lane of its own keeps the plants and biters left from the previous case out of reach.
        const int lane = static_cast<int>(i);
        Biter biter = AddBiter(lane);
        int eatOver = 0;
        biter.eat->EatOver.Connect([&eatOver] { ++eatOver; });
        TestPlant* first = AddPlant("First", 560.0f, {4, lane}, cases[i].bites * bite);
        // Covers x 570 to 610 and so touches the mouth from the start; the biter need not walk to
        // find it.
        TestPlant* next = AddPlant("Next", 590.0f, {3, lane}, 1000.0f);
        // Tells whether the plant still exists without touching the raw pointer, which may no
        // longer be read once the plant is freed.
        const engine::NodeRef<TestPlant> firstRef(first);
        // The log spans both cases, so gulps are counted from here.
        const int gulps = Plays(kGulp);

        Step();
        ASSERT_EQ(biter.eat->eatCharacter.Get(), first);
        StepUntil([&] { return eatOver > 0; });
        EXPECT_EQ(eatOver, 1);
        EXPECT_EQ(Plays(kGulp), gulps + 1);
        EXPECT_EQ(biter.eat->eatCharacter.Get(), nullptr);
        EXPECT_FALSE(firstRef.IsValid()) << "the finished plant is gone";

        // A new choice costs a frame without damage, just like the first one, hence the untouched
        // 1000 hp.
        Step();
        EXPECT_EQ(biter.eat->eatCharacter.Get(), next);
        EXPECT_FLOAT_EQ(next->instance->hp, 1000.0f);
        EXPECT_EQ(eatOver, 1);
        EXPECT_EQ(Plays(kGulp), gulps + 1);
    }
}

TEST_F(DpsEatComponentTest, NoBiteWithoutReachOrWhileTheOwnerCannotBite) {
    struct Case {
        const char* name;
        std::function<void(Biter&)> setUp;
    };
    // Each setUp runs before the first step, so the biter never gets a frame in which it could
    // choose.
    const std::vector<Case> cases = {
        {"no collection area", [](Biter& b) { b.eat->collectionArea = nullptr; }},
        {"collection area freed", [](Biter& b) { b.mouth->QueueFree(); }},
        {"bite switched off", [](Biter& b) { b.eat->alive = false; }},
        {"owner near death", [](Biter& b) { b.zombie->instance->nearDie = true; }},
        {"owner dead", [](Biter& b) { b.zombie->instance->die = true; }},
        {"owner stopped", [](Biter& b) { b.zombie->Stop(10.0f); }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const int lane = static_cast<int>(i);
        Biter biter = AddBiter(lane);
        TestPlant* plant = AddPlant("Plant", 560.0f, {4, lane}, 100.0f);
        cases[i].setUp(biter);
        // Half a second, enough to take 50 of the 100 hp if biting were allowed.
        Step(30);
        EXPECT_FLOAT_EQ(plant->instance->hp, 100.0f);
        EXPECT_EQ(biter.eat->eatCharacter.Get(), nullptr);
        EXPECT_EQ(plant->currentEatCharacter.Get(), nullptr);
    }
    // Lane 7 is free of the cases above. From here CheckEat is asked directly, without a step, and
    // the first answer must be true so that the later refusals mean something.
    Biter nearDeath = AddBiter(7);
    AddPlant("Plant", 560.0f, {4, 7}, 100.0f);
    EXPECT_TRUE(nearDeath.eat->CheckEat(nearDeath.mouth));
    EXPECT_FALSE(nearDeath.eat->CheckEat(nullptr));
    nearDeath.zombie->instance->nearDie = true;
    EXPECT_FALSE(nearDeath.eat->CheckEat(nearDeath.mouth));
}

TEST_F(DpsEatComponentTest, OnlyEnemiesOfTheOwnersLaneAreInReach) {
    Biter biter = AddBiter(2);
    TestPlant* otherLane = AddPlant("OtherLane", 560.0f, {4, 3}, 100.0f);
    // Back onto lane 2's height while gridPos still says lane 3: the areas overlap, so the lane
    // alone rules this plant out.
    otherLane->SetGlobalPosition({560.0f, 300.0f});
    TestZombie* friendZombie = Add<TestZombie>({560.0f, 300.0f}, "Friend");
    friendZombie->gridPos = {4, 2};
    AddArea(friendZombie, {40, 80}, {0, -40});
    EXPECT_FALSE(biter.eat->CheckEat(biter.mouth));
    EXPECT_EQ(biter.eat->EatCharacterGet(), nullptr);

    friendZombie->Charm();
    EXPECT_TRUE(biter.eat->CheckEat(biter.mouth));
    EXPECT_EQ(biter.eat->EatCharacterGet(), friendZombie) << "a charmed zombie is bitten itself";
}

TEST_F(DpsEatComponentTest, ACharmedBiterTurnsOnZombiesAndLeavesPlants) {
    Biter biter = AddBiter(2);
    // Plant and zombie both overlap the mouth throughout; only the sides change, so each answer
    // depends on who is charmed.
    TestPlant* plant = AddPlant("Plant", 560.0f, {4, 2}, 100.0f);
    TestZombie* other = Add<TestZombie>({565.0f, 300.0f}, "Other");
    other->gridPos = {4, 2};
    AddArea(other, {40, 80}, {0, -40});
    EXPECT_EQ(biter.eat->EatCharacterGet(), plant);

    biter.zombie->Charm();
    EXPECT_EQ(biter.eat->EatCharacterGet(), other);
    other->Charm();
    EXPECT_FALSE(biter.eat->CheckEat(biter.mouth)) << "both on the plants' side now";
}

TEST_F(DpsEatComponentTest, AVictimNamedByTheCellIsBittenThoughTheMouthTouchesAnother) {
    Biter biter = AddBiter(2);
    TestPlant* plant = AddPlant("Plant", 560.0f, {4, 2}, 100.0f);
    // Around the plant, with no area of its own in reach.
    auto* pumpkin = Add<TestPlant>({560.0f, 300.0f}, "Pumpkin", 5.0f);
    pumpkin->gridPos = {4, 2};
    // The surrounding plant comes before the main occupant when the cell names its first-to-eat.
    // It has no area, so contact has to come through the plant inside it.
    plantControl->grid[4][2].characterSurround = pumpkin;
    int eatOver = 0;
    biter.eat->EatOver.Connect([&eatOver] { ++eatOver; });

    Step();
    ASSERT_EQ(biter.eat->eatCharacter.Get(), pumpkin);
    EXPECT_EQ(pumpkin->currentEatCharacter.Get(), biter.zombie);
    // Two bites take about 3.33 of the 5 hp, so the pumpkin is hurt but still there to be read.
    Step(2);
    EXPECT_LT(pumpkin->instance->hp, 5.0f) << "the cell's first-to-eat is really bitten";
    EXPECT_FLOAT_EQ(plant->instance->hp, 100.0f);

    StepUntil([&] { return eatOver > 0; });
    // The victim has just finished; the next one is chosen a frame later.
    Step();
    EXPECT_EQ(biter.eat->eatCharacter.Get(), plant) << "then the plant it shielded";
    Step(2);
    EXPECT_LT(plant->instance->hp, 100.0f);
}

TEST_F(DpsEatComponentTest, APlantNoCellHoldsIsBittenItself) {
    Biter biter = AddBiter(2);
    TestPlant* anywhere = AddPlant("Anywhere", 560.0f, {4, 2}, 100.0f);
    // AddPlant has entered it in the grid; with the entry cleared, the cell names nobody and the
    // touched plant itself is the fallback.
    plantControl->grid[4][2].character = nullptr;
    Step(3);
    EXPECT_EQ(biter.eat->eatCharacter.Get(), anywhere);
    EXPECT_LT(anywhere->instance->hp, 100.0f);
}

TEST_F(DpsEatComponentTest, LinksBetweenBiterAndVictimNeverOutliveEitherOrTheContact) {
    Biter biter = AddBiter(2);
    TestPlant* plant = AddPlant("Plant", 560.0f, {4, 2}, 1000.0f);
    // Each part of this test must first have a standing link, or the null checks after it would
    // pass without proving anything.
    Step(3);
    ASSERT_EQ(biter.eat->eatCharacter.Get(), plant);

    // Contact lost: both links go.
    plant->SetGlobalPosition({400.0f, 300.0f});
    Step();
    EXPECT_EQ(biter.eat->eatCharacter.Get(), nullptr);
    EXPECT_EQ(plant->currentEatCharacter.Get(), nullptr);

    // Bite switched off: the victim is let go.
    plant->SetGlobalPosition({560.0f, 300.0f});
    Step(2);
    ASSERT_EQ(plant->currentEatCharacter.Get(), biter.zombie);
    biter.eat->alive = false;
    Step();
    EXPECT_EQ(biter.eat->eatCharacter.Get(), nullptr);
    EXPECT_EQ(plant->currentEatCharacter.Get(), nullptr);

    // The victim freed without dying: the biter holds nothing freed and bites no one.
    biter.eat->alive = true;
    Step(2);
    ASSERT_EQ(biter.eat->eatCharacter.Get(), plant);
    plant->QueueFree();
    Step(3);
    EXPECT_EQ(biter.eat->eatCharacter.Get(), nullptr);

    // The biter freed: its victim no longer names it.
    TestPlant* second = AddPlant("Second", 560.0f, {4, 2}, 1000.0f);
    Step(2);
    ASSERT_EQ(second->currentEatCharacter.Get(), biter.zombie);
    // The mouth and the component go with the zombie, so after the next step nothing in biter may
    // be used; the check reads the surviving plant instead.
    biter.zombie->QueueFree();
    Step();
    EXPECT_EQ(second->currentEatCharacter.Get(), nullptr);
}

}  // namespace
