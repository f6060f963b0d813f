/*
 * Drives plant shots through converter plants and checks what each shot's config name has become.
 * A converter swaps a shot's config for the one listed under its current name, provided camp and
 * lane fit, and the shot remembers in changeNodeList which converters it has met. Converter builds
 * a plant with such a component, Fire launches a pooled shot from x 450, and Step moves both in
 * real frames, so contact comes from area overlap and not from direct calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Component/General/ChangeProjectileComponent/ChangeProjectileComponent.h"
#include "tests/game/Projectile/ProjectileFixture.h"

namespace {

// Converter plants without a body of their own, so shots pass them untouched.
class ChangeProjectileComponentTest : public ProjectileFixture {
protected:
    // Each pair in entries reads from, to. With x 600 the check area is 40 px wide and covers x
    // 580 to 620.
    ChangeProjectileComponent* Converter(float x, int lane,
                                         std::vector<std::pair<std::string, std::string>> entries) {
        auto* plant = Add<TestPlant>({x, Line(lane)}, "converter");
        plant->gridPos = {static_cast<int>(Battle().GetGridX(x)), lane};
        // The scene gives the component its parts before it is ready.
        auto component = std::make_unique<ChangeProjectileComponent>();
        auto* area = component->CreateChild<engine::Area2D>("CheckArea");
        area->CreateShape<engine::RectangleShape>(engine::Vector2{40, 80});
        area->SetPosition({0, -40});
        component->checkArea = area;
        for (auto& [from, to] : entries) {
            auto entry = std::make_shared<ChangeProjectileConfig>();
            entry->projectileName = from;
            entry->projectileConfig = std::make_shared<ProjectileConfig>();
            entry->projectileConfig->projectile.push_back(
                Config([name = to](auto& c) { c.name = name; }));
            component->projectileConfig.push_back(entry);
        }
        return plant->AddChild(std::move(component));
    }

    BattleProjectile* Fire(const std::string& name, CAMP camp, int lane, bool everyLine = false) {
        // The shot flies in lane 2 on screen whatever lane is passed; the argument changes
        // gridPos.y alone. A shot of another lane therefore still overlaps the converter, and the
        // lane rule has to turn it down.
        BattleProjectile* shot = Pop();
        shot->SetGlobalPosition(InLane(450, 2));
        shot->gridPos.y = lane;
        shot->fireEveryLine = everyLine;
        shot->Init(nullptr, camp, Config([&](auto& c) { c.name = name; }), {300, 0});
        return shot;
    }
};

TEST_F(ChangeProjectileComponentTest, ConvertsOwnCampShotsOfTheNamedKindInItsLane) {
    struct Case {
        const char* name;
        std::string shot;
        CAMP camp;
        int lane;
        bool everyLine;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"named kind", "Pea", CAMP::PLANT, 2, false, "Fire"},
        {"other kind", "Snow", CAMP::PLANT, 2, false, "Snow"},
        {"other camp", "Pea", CAMP::ZOMBIE, 2, false, "Pea"},
        {"other lane", "Pea", CAMP::PLANT, 1, false, "Pea"},
        {"every lane", "Pea", CAMP::PLANT, 1, true, "Fire"},
        {"second entry", "Ice", CAMP::PLANT, 2, false, "Water"},
    };
    // Ice is listed twice, and the expected Water shows that the first matching entry wins.
    Converter(600, 2, {{"Pea", "Fire"}, {"Ice", "Water"}, {"Ice", "Steam"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleProjectile* shot = Fire(c.shot, c.camp, c.lane, c.everyLine);
        Step(40);  // 200 px: through the converter
        EXPECT_EQ(shot->config->name, c.after);
        EXPECT_FALSE(shot->hitOver);
        shot->Over();
        Step(10);
    }
}

TEST_F(ChangeProjectileComponentTest, ConvertsOnceWhenBothShotAreasMeetIt) {
    // Fire is listed as a source too, so a second conversion by the same plant would show up as
    // Blue.
    Converter(600, 2, {{"Pea", "Fire"}, {"Fire", "Blue"}});
    BattleProjectile* shot = Fire("Pea", CAMP::PLANT, 2);
    Step(40);
    EXPECT_EQ(shot->config->name, "Fire");
    EXPECT_EQ(shot->changeNodeList.size(), 1u);
}

TEST_F(ChangeProjectileComponentTest, ChainConvertsOncePerConverter) {
    Converter(550, 2, {{"Pea", "Fire"}});
    // The second converter must match the name the shot has now: Pea would lead to Wrong, the
    // already converted Fire leads to Blue. Sixty frames at 300 px/s carry the shot from 450 to
    // 750, past both areas.
    Converter(700, 2, {{"Fire", "Blue"}, {"Pea", "Wrong"}});
    BattleProjectile* shot = Fire("Pea", CAMP::PLANT, 2);
    Step(60);
    EXPECT_EQ(shot->config->name, "Blue");
    EXPECT_EQ(shot->changeNodeList.size(), 2u);
}

TEST_F(ChangeProjectileComponentTest, ShotThatHasStruckIsLeftAlone) {
    Converter(600, 2, {{"Pea", "Fire"}});
    BattleProjectile* shot = Fire("Pea", CAMP::PLANT, 2);
    // Ended before it is moved into the middle of the area, so the overlap starts with a shot that
    // has already struck.
    shot->Over();
    shot->SetGlobalPosition(InLane(600, 2));
    Step();
    EXPECT_EQ(shot->config->name, "Pea");
}

}  // namespace
