/*
 * Drives a character's health model on its own, with no scene or battle around it. Presets come
 * from small helpers, damage goes in through HpDecrease, and the results are read from the return
 * value, the remaining armour and health, and the signals sent on the way. A log connected before
 * the first hit turns those signals into text, so that one comparison checks their order, their
 * arguments and the state a handler would see at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/Character/CharacterInstance/CharacterInstance.h"
#include "tests/game/Character/TestCharacterKinds.h"

namespace {

using ARMORTYPE = ArmorConfig::ARMORTYPE;

// Records every signal of an instance, in order, with what the instance held at that moment.
struct SignalLog {
    // The handlers keep this log's address and a reference to the instance, so the log must stay
    // where it was built and both must be alive whenever a signal is sent. The tests declare it
    // right after the instance and hit the instance within the same scope.
    explicit SignalLog(CharacterInstance& instance) {
        instance.breakPointConvert.Connect([this, &instance](int stage) {
            entries.push_back("stage " + std::to_string(stage) + " holds " +
                              std::to_string(instance.breakPointStage));
        });
        instance.armorBreakPointConvert.Connect(
            [this, &instance](const std::string& name, int stage) {
                // Stays at -9 when no piece of that name is in the list, a value that no real
                // stage takes, so a missing piece shows up in the text.
                int holds = -9;
                for (const ArmorInstance& piece : instance.armorList) {
                    if (piece.name == name)
                        holds = piece.breakPointStage;
                }
                entries.push_back("armorStage " + name + " " + std::to_string(stage) + " holds " +
                                  std::to_string(holds));
            });
        instance.armorHpEmpty.Connect([this, &instance](const std::string& name) {
            // The count left tells whether the piece was already out of the list when its signal
            // came.
            entries.push_back("armorEmpty " + name + " left " +
                              std::to_string(instance.armorList.size()));
        });
        instance.armorHurt.Connect([this](const std::string& name, float num) {
            entries.push_back("armorHurt " + name + " " + std::to_string(static_cast<int>(num)));
        });
        instance.hpEmpty.Connect([this, &instance] {
            entries.push_back(std::string("hpEmpty nearDie ") + (instance.nearDie ? "1" : "0"));
        });
    }
    std::vector<std::string> entries;
};

// Gives name and health for each piece in list order. Health is cut to a whole number, so use it
// with whole values.
std::vector<std::string> ArmorNames(const CharacterInstance& instance) {
    std::vector<std::string> names;
    for (const ArmorInstance& piece : instance.armorList)
        names.push_back(piece.name + " " + std::to_string(static_cast<int>(piece.hp)));
    return names;
}

// A body of 100 hp behind a cone (worn, 50 hp) listed before a door (held in front, 100 hp).
std::shared_ptr<CharacterPresetConfig> ArmouredPreset() {
    return MakePreset(100.0f, {},
                      {MakeArmor("Cone", ARMORTYPE::BODY, 50.0f),
                       MakeArmor("Screendoor", ARMORTYPE::FRONT, 100.0f)});
}

TEST(CharacterInstanceTest, BuildsFromThePresetWithTheModifiers) {
    const CharacterInstance plain(*ArmouredPreset(), 1.0f, 0.0f);
    EXPECT_EQ(plain.hp, 100.0f);
    EXPECT_EQ(plain.hpMax, 100.0f);
    // -1 means that no break point has been crossed; the first one crossed is stage 0.
    EXPECT_EQ(plain.breakPointStage, -1);
    EXPECT_EQ(ArmorNames(plain), (std::vector<std::string>{"Cone 50", "Screendoor 100"}));
    EXPECT_EQ(plain.armorList[1].type, ARMORTYPE::FRONT);
    EXPECT_EQ(plain.armorList[1].breakPointStage, -1);
    EXPECT_FALSE(plain.nearDie);
    EXPECT_FALSE(plain.die);
    EXPECT_TRUE(plain.canRecordNum);
    EXPECT_FALSE(plain.canControl);

    const CharacterInstance scaled(*ArmouredPreset(), 2.0f, 10.0f);
    // The factor comes first, then the addition: 100 * 2 + 10 = 210. Armour takes the factor
    // alone, so the cone goes from 50 to 100 and not to 110.
    EXPECT_EQ(scaled.hp, 210.0f);
    EXPECT_EQ(scaled.hpMax, 210.0f);
    EXPECT_EQ(ArmorNames(scaled), (std::vector<std::string>{"Cone 100", "Screendoor 200"}));

    const CharacterInstance floored(*ArmouredPreset(), 1.0f, -1000.0f);
    // 100 - 1000 would be below zero; health is held at 1, so a character never starts out dead.
    EXPECT_EQ(floored.hp, 1.0f);

    auto uncounted = MakePreset(10.0f);
    uncounted->canRecordNum = false;
    EXPECT_FALSE(CharacterInstance(*uncounted, 1.0f, 0.0f).canRecordNum);
}

// The door stands second in the list yet is spent first, so the armour type decides the order and
// not the position. With 300 damage the door takes 100, the cone 50 and the body 100, and the
// remaining 50 is returned. For each piece the hurt signal carries the amount that piece absorbed,
// not the whole hit, and comes before the signal that it is empty.
TEST(CharacterInstanceTest, DamageSpendsFrontThenWornArmourThenTheBody) {
    struct Case {
        float damage;
        std::vector<std::string> armour;
        float hp;
        float leftover;
        std::vector<std::string> signals;
    };
    const std::vector<Case> cases = {
        {30.0f, {"Cone 50", "Screendoor 70"}, 100.0f, 0.0f, {"armorHurt Screendoor 30"}},
        {120.0f,
         {"Cone 30"},
         100.0f,
         0.0f,
         {"armorHurt Screendoor 100", "armorEmpty Screendoor left 1", "armorHurt Cone 20"}},
        {200.0f,
         {},
         50.0f,
         0.0f,
         {"armorHurt Screendoor 100", "armorEmpty Screendoor left 1", "armorHurt Cone 50",
          "armorEmpty Cone left 0"}},
        {300.0f,
         {},
         0.0f,
         50.0f,
         {"armorHurt Screendoor 100", "armorEmpty Screendoor left 1", "armorHurt Cone 50",
          "armorEmpty Cone left 0", "hpEmpty nearDie 1"}},
    };
    for (const Case& c : cases) {
        CharacterInstance instance(*ArmouredPreset(), 1.0f, 0.0f);
        SignalLog log(instance);
        EXPECT_FLOAT_EQ(instance.HpDecrease(c.damage), c.leftover) << c.damage;
        EXPECT_EQ(ArmorNames(instance), c.armour) << c.damage;
        EXPECT_FLOAT_EQ(instance.hp, c.hp) << c.damage;
        EXPECT_EQ(log.entries, c.signals) << c.damage;
    }
}

// A break point counts as crossed when health lands exactly on it: 29 damage leaves 61 and reports
// nothing, 30 leaves 60 and reports stage 0. A hit of 65 leaves 25, below both points, and still
// reports stage 0 before stage 1, with the field already at the reported stage each time. A
// killing blow reports its stages before the health is announced empty.
TEST(CharacterInstanceTest, BreakPointsAreCrossedInOrderAndHeldWhenReported) {
    struct Case {
        std::vector<float> hits;
        int stage;
        std::vector<std::string> signals;
    };
    // 90 hp, break points at 60 hp and 30 hp.
    const std::vector<Case> cases = {
        {{29.0f}, -1, {}},
        {{30.0f}, 0, {"stage 0 holds 0"}},
        {{30.0f, 10.0f}, 0, {"stage 0 holds 0"}},
        {{30.0f, 30.0f}, 1, {"stage 0 holds 0", "stage 1 holds 1"}},
        {{65.0f}, 1, {"stage 0 holds 0", "stage 1 holds 1"}},
        {{500.0f}, 1, {"stage 0 holds 0", "stage 1 holds 1", "hpEmpty nearDie 1"}},
    };
    for (const Case& c : cases) {
        CharacterInstance instance(*MakePreset(90.0f, {2.0f / 3.0f, 1.0f / 3.0f}), 1.0f, 0.0f);
        SignalLog log(instance);
        for (float hit : c.hits)
            instance.HpDecrease(hit);
        EXPECT_EQ(instance.breakPointStage, c.stage) << c.hits.size() << " hits";
        EXPECT_EQ(log.entries, c.signals) << c.hits.size() << " hits";
    }
}

TEST(CharacterInstanceTest, ArmourStagesAreReportedAfterThePieceHoldsThem) {
    CharacterInstance instance(
        *MakePreset(100.0f, {}, {MakeArmor("Bucket", ARMORTYPE::BODY, 100.0f, {0.5f, 0.25f})}),
        1.0f, 0.0f);
    SignalLog log(instance);
    instance.HpDecrease(50.0f);
    instance.HpDecrease(40.0f);
    // The bucket falls to 50, which is exactly its first point, and then to 10, which is under the
    // second at 25. The hurt signal comes before the stage signal.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"armorHurt Bucket 50", "armorStage Bucket 0 holds 0",
                                        "armorHurt Bucket 40", "armorStage Bucket 1 holds 1"}));
    EXPECT_EQ(instance.armorList[0].breakPointStage, 1);
}

TEST(CharacterInstanceTest, HpEmptyComesOnceAndADeadBodyTakesNothing) {
    CharacterInstance instance(*MakePreset(100.0f), 1.0f, 0.0f);
    int empties = 0;
    instance.hpEmpty.Connect([&] { ++empties; });
    EXPECT_FLOAT_EQ(instance.HpDecrease(100.0f), 0.0f);
    EXPECT_TRUE(instance.nearDie);
    // With no health left nothing can be absorbed, so the whole hit is returned.
    EXPECT_FLOAT_EQ(instance.HpDecrease(30.0f), 30.0f);
    EXPECT_FLOAT_EQ(instance.hp, 0.0f);
    // Health given back by hand can be spent again, 20 of the 30 here, but nearDie is still set
    // and the empty signal is not sent a second time.
    instance.hp = 20.0f;
    EXPECT_FLOAT_EQ(instance.HpDecrease(30.0f), 10.0f);
    EXPECT_EQ(empties, 1);
}

TEST(CharacterInstanceTest, DamageThatIsNoPositiveNumberDoesNothing) {
    // NaN compares false with everything, so a plain test for zero or less would let it through
    // and spoil the health. The result is 0 for all three values, not the damage handed back.
    for (float damage : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN()}) {
        CharacterInstance instance(*ArmouredPreset(), 1.0f, 0.0f);
        SignalLog log(instance);
        EXPECT_EQ(instance.HpDecrease(damage), 0.0f);
        EXPECT_EQ(instance.hp, 100.0f);
        EXPECT_EQ(ArmorNames(instance), (std::vector<std::string>{"Cone 50", "Screendoor 100"}));
        EXPECT_TRUE(log.entries.empty());
    }
}

TEST(CharacterInstanceTest, ArmorClearRemovesAllPiecesThenReportsEachInListOrder) {
    CharacterInstance instance(*ArmouredPreset(), 1.0f, 0.0f);
    SignalLog log(instance);
    instance.ArmorClear();
    EXPECT_TRUE(instance.armorList.empty());
    // Both entries say 0 left: the list is emptied before the first signal, so a handler never
    // sees a half-cleared list.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"armorEmpty Cone left 0", "armorEmpty Screendoor left 0"}));
    EXPECT_FLOAT_EQ(instance.HpDecrease(40.0f), 0.0f);
    EXPECT_FLOAT_EQ(instance.hp, 60.0f);
}

// The balloon absorbs 10 of the 30 and its handler then empties the list while HpDecrease is still
// working through it. The cone is gone by then and absorbs nothing, so the other 20 reach the body
// and leave 80. Any change to the armour loop must allow for handlers that alter the list.
TEST(CharacterInstanceTest, AHandlerThatClearsArmourMidHitStopsTheArmourPass) {
    CharacterInstance instance(*MakePreset(100.0f, {},
                                           {MakeArmor("Balloon", ARMORTYPE::BODY, 10.0f),
                                            MakeArmor("Cone", ARMORTYPE::BODY, 50.0f)}),
                               1.0f, 0.0f);
    instance.armorHpEmpty.Connect([&](const std::string& name) {
        // ArmorClear reports the cone through this same handler; the name check keeps that nested
        // call from clearing again.
        if (name == "Balloon")
            instance.ArmorClear();
    });
    EXPECT_FLOAT_EQ(instance.HpDecrease(30.0f), 0.0f);
    EXPECT_TRUE(instance.armorList.empty());
    EXPECT_FLOAT_EQ(instance.hp, 80.0f);
}

}  // namespace
