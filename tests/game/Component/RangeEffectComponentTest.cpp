/*
 * Checks which targets a range effect hands to its events, and in what order. The fixture lays out
 * characters around an owner plant and gives the effect two events that write "event:target" into
 * a shared log, so a test runs the effect and compares the whole log. Covered are targets found by
 * area, by ground check and from a given list, and a target lost while the events are still
 * running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Component/General/RangeEffectComponent/RangeEffectComponent.h"
#include "tests/game/Component/ComponentFixture.h"

namespace {

// A plant whose effect area spans x 500 .. 1100 of lane y 300, with zombies in and out of it.
class RangeEffectComponentTest : public ComponentFixture {
protected:
    RangeEffectComponentTest() {
        TestPlant* plant = Add<TestPlant>({450, 300}, "Owner");
        // Both friends stand inside the effect area, one without an area of its own and one with,
        // and neither may appear in what Execute logs.
        Add<TestPlant>({600, 300}, "FriendInArea");
        AddArea(Add<TestPlant>({610, 300}, "FriendWithArea"), {20, 20});
        AddArea(Add<TestZombie>({700, 300}, "Near"), {20, 20});
        auto* twice = Add<TestZombie>({800, 300}, "Twice");
        AddArea(twice, {20, 20});
        AddArea(twice, {20, 20}, {0, 5}, "Second");
        // Its area covers x 1050 to 1070, inside the effect area that ends at 1100, so it is not
        // the reach that keeps it out without checkAll.
        AddArea(Add<TestZombie>({1060, 300}, "OffField"), {20, 20});
        AddArea(Add<TestZombie>({300, 300}, "Behind"), {20, 20});
        area = AddArea(plant, {600, 100}, {350, 0}, "CheckArea");
        effect = plant->CreateChild<RangeEffectComponent>();
        effect->checkArea = area;
        effect->eventList = {std::make_shared<RecordingEvent>("A", &log),
                             std::make_shared<RecordingEvent>("B", &log)};
    }

    engine::Area2D* area = nullptr;
    RangeEffectComponent* effect = nullptr;
    std::vector<std::string> log;
};

TEST_F(RangeEffectComponentTest, EventsGoOuterTargetsInnerOverWhatIsInReach) {
    struct Case {
        const char* name;
        bool checkGround;
        bool checkAll;
        bool withArea;
        std::vector<std::string> expected;
    };
    // Twice has two areas, so an area check lists it once per area, while the ground check lists
    // it once. Without an area the effect picks the same targets as the ground check, Behind
    // included.
    const std::vector<Case> cases = {
        {"area", false, false, true, {"A:Near", "A:Twice", "A:Twice", "B:Near", "B:Twice", "B:Twice"}},
        {"area, checkAll",
         false,
         true,
         true,
         {"A:Near", "A:Twice", "A:Twice", "A:OffField", "B:Near", "B:Twice", "B:Twice",
          "B:OffField"}},
        {"ground", true, false, true, {"A:Near", "A:Twice", "A:Behind", "B:Near", "B:Twice", "B:Behind"}},
        {"ground, checkAll",
         true,
         true,
         true,
         {"A:Near", "A:Twice", "A:OffField", "A:Behind", "B:Near", "B:Twice", "B:OffField",
          "B:Behind"}},
        {"no area", false, false, false, {"A:Near", "A:Twice", "A:Behind", "B:Near", "B:Twice", "B:Behind"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        effect->checkGround = c.checkGround;
        effect->checkAll = c.checkAll;
        effect->checkArea = c.withArea ? area : nullptr;
        effect->Execute();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(RangeEffectComponentTest, ExecuteArrayTakesTheListAsItIs) {
    // The reach and camp checks do not apply to a given list: the friend and OffField stay, while
    // the null entry and the node that is no character are dropped.
    std::vector<engine::Node2D*> list = {characterNode->FindChild("FriendInArea")->As<engine::Node2D>(),
                                         characterNode->CreateChild<engine::Node2D>("NoCharacter"),
                                         nullptr,
                                         characterNode->FindChild("OffField")->As<engine::Node2D>()};
    effect->ExecuteArray(list);
    EXPECT_EQ(log, (std::vector<std::string>{"A:FriendInArea", "A:OffField", "B:FriendInArea",
                                             "B:OffField"}));
}

TEST_F(RangeEffectComponentTest, AnEventThatFreesATargetLeavesTheOthersToTheNextEvent) {
    class Freeing : public RecordingEvent {
    public:
        using RecordingEvent::RecordingEvent;
        void Execute(BattleCharacter* character) override {
            // Logged before the removal, since the character may be gone afterwards.
            RecordingEvent::Execute(character);
            if (character && character->GetName() == "Near")
                character->GetParent()->RemoveChild(character);
        }
    };
    effect->eventList.insert(effect->eventList.begin(), std::make_shared<Freeing>("Free", &log));
    // The list is now Free, A, B; cutting it to two leaves Free and A.
    effect->eventList.resize(2);
    effect->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Free:Near", "Free:Twice", "Free:Twice", "A:Twice",
                                             "A:Twice"}));
}

}  // namespace
