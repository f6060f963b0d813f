/*
 * Throws a zombie's head and follows it from its marker through fall, bounce and rest to its
 * return to the object pool. Each throw goes through the zombie's own BreakPartCreate, and the
 * drop is then fetched from the object manager. The tests step the tree frame by frame and read
 * the drop's counters, because contact, rest and return are events whose frame matters. Later
 * tests throw again to make sure that nothing of the first use is left in the pooled drop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/Character/BreakPart/BreakPartDrop/BreakPartDrop.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "game/ObjectManager/ObjectManager.h"
#include "tests/game/Component/ComponentFixture.h"

namespace {

constexpr const char* kHeadTexture = "Assets/Texture/Test/Checker.png";

// A zombie standing on y 400 with its head marker 100 px up and a picture for its head.
class BreakPartDropTest : public ComponentFixture {
protected:
    BreakPartDropTest() {
        RegisterPrefabScenes(tree.GetScenes());
        // Replaces the texture loader with one that makes a 32 by 32 texture for whatever path it
        // is given, so no image file is needed.
        GameServices::Get().Textures().SetLoader([](const std::string& path) {
            return std::make_shared<engine::Texture>(path, engine::Vector2i{32, 32});
        });
        zombie = Add<TestZombie>({600, 400}, "Zombie");
        marker = zombie->spriteGroup->CreateChild<engine::Node2D>("HeadMarker");
        marker->SetPosition({0, -100});
        auto head = std::make_shared<BreakPartConfig>();
        head->texture = kHeadTexture;
        zombie->breakPartConfig["Head"] = head;
    }

    // Returns null when the count of objects out of the pool did not rise by one, meaning that
    // nothing was thrown. The drop is looked up by name, so keep to one drop out at a time.
    BreakPartDrop* ThrowHead(engine::Vector2 velocity = {}) {
        const std::size_t out = ObjectManager::Get().OutCount();
        zombie->BreakPartCreate("Head", marker, velocity);
        if (ObjectManager::Get().OutCount() != out + 1)
            return nullptr;
        return ObjectManager::Get().FindChild("BreakPartDrop")->As<BreakPartDrop>();
    }

    // Frames are counted from 1 and -1 means that it did not happen. As y grows downwards, the
    // lowest point is the largest y.
    struct Flight {
        int contacts = 0;
        int restFrame = -1;
        int pushedFrame = -1;
        float lowestY = 0.0f;
    };

    // Steps until the drop is back in the pool, at most `limit` frames.
    Flight Follow(BreakPartDrop* drop, int limit = 300) {
        // A contact is noticed as a change of jumpTime. Counting starts from the present value, so
        // bounces before the call are left out.
        Flight flight;
        int jumpTime = drop->jumpTime;
        for (int frame = 1; frame <= limit && drop->IsInsideTree(); ++frame) {
            Step();
            if (drop->jumpTime != jumpTime) {
                ++flight.contacts;
                jumpTime = drop->jumpTime;
            }
            if (drop->over && flight.restFrame < 0)
                flight.restFrame = frame;
            if (!drop->IsInsideTree())
                flight.pushedFrame = frame;
            flight.lowestY = std::max(flight.lowestY, drop->GetSprite()->GetGlobalPosition().y);
        }
        return flight;
    }

    TestZombie* zombie = nullptr;
    engine::Node2D* marker = nullptr;
};

TEST_F(BreakPartDropTest, APartFallsFromItsMarkerBouncesOnceRestsAndGoesBackToThePool) {
    BreakPartDrop* drop = ThrowHead({60, -300});
    ASSERT_NE(drop, nullptr);
    engine::Sprite2D* sprite = drop->GetSprite();
    // The marker sits 100 px above the zombie at y 400, which puts the sprite at y 300.
    EXPECT_EQ(sprite->GetGlobalPosition(), (engine::Vector2{600, 300}));
    EXPECT_EQ(sprite->GetScale(), (engine::Vector2{0.8f, 0.8f}));
    ASSERT_NE(sprite->GetTexture(), nullptr);
    EXPECT_NE(sprite->GetTexture()->Path().find(kHeadTexture), std::string::npos);
    EXPECT_FLOAT_EQ(drop->groundY, 400.0f) << "the zombie's ground line";
    EXPECT_EQ(drop->GetBodyMoveComponent()->velocity, (engine::Vector2{60, -300}));
    EXPECT_FLOAT_EQ(drop->GetBodyMoveComponent()->gravity, 1960.0f);

    Step();
    // The spin is the sideways speed divided by 20, in radians per second: 60 gives 3, or 0.05
    // after one frame.
    EXPECT_NEAR(sprite->GetRotation(), 60.0f / 20.0f / 60.0f, 1e-4f) << "spins the way it flies";

    int bounceFrame = -1;
    for (int frame = 1; frame <= 120 && bounceFrame < 0; ++frame) {
        Step();
        // jumpTime starts at 2 and drops by one on contact, so 1 marks the first bounce. The loop
        // leaves on that very frame, before another step of gravity changes the velocity checked
        // below.
        if (drop->jumpTime == 1)
            bounceFrame = frame;
    }
    ASSERT_GT(bounceFrame, 0);
    // The contact comes first in the physics step, then one step of motion.
    const float bounceSpeed = -200.0f + 1960.0f / 60.0f;
    EXPECT_FLOAT_EQ(drop->GetBodyMoveComponent()->velocity.x, 60.0f);
    // The bounce sets the speed to -200 and gravity adds 1960 / 60 in the same step, giving about
    // -167.3. One step of motion from 399 then puts the sprite near 396.2.
    EXPECT_NEAR(drop->GetBodyMoveComponent()->velocity.y, bounceSpeed, 1e-3f);
    EXPECT_NEAR(sprite->GetGlobalPosition().y, 399.0f + bounceSpeed / 60.0f, 1e-3f)
        << "set just above the ground";
    // Halved from 200, so a further bounce would be weaker.
    EXPECT_FLOAT_EQ(drop->jumpSpeed, 100.0f);

    const Flight rest = Follow(drop);
    EXPECT_EQ(rest.contacts, 1) << "the second contact rests it";
    ASSERT_GT(rest.restFrame, 0);
    // The second fall comes back at about the 200 it was launched with, so it can pass the ground
    // by one step, 200 / 60 or some 3.3 px. The faster first fall is not measured, as Follow began
    // after it.
    EXPECT_LE(rest.lowestY, 400.0f + 200.0f / 60.0f);
    EXPECT_FALSE(drop->GetBodyMoveComponent()->IsMoving());
    // 0.5 s lying still, 0.1 s fading.
    EXPECT_NEAR(rest.pushedFrame - rest.restFrame, 36, 1);
    EXPECT_FLOAT_EQ(drop->GetModulate().a, 0.0f);
}

TEST_F(BreakPartDropTest, AReusedDropStartsAfreshAndBouncesAgain) {
    BreakPartDrop* drop = ThrowHead();
    ASSERT_NE(drop, nullptr);
    Follow(drop);
    ASSERT_FALSE(drop->IsInsideTree());

    BreakPartDrop* again = ThrowHead();
    // The rest of the test depends on getting the same object, since a new one would have fresh
    // values anyway.
    ASSERT_EQ(again, drop) << "the pooled instance comes back";
    EXPECT_FALSE(again->over);
    // The first use ran jumpTime down, lowered jumpSpeed and faded the colour to clear; all of it
    // must be back at its starting value.
    EXPECT_EQ(again->jumpTime, 2);
    EXPECT_FLOAT_EQ(again->jumpSpeed, 200.0f);
    EXPECT_FLOAT_EQ(again->GetModulate().a, 1.0f);
    const Flight flight = Follow(again);
    // Followed from the throw this time, so both contacts are counted: the bounce and the one that
    // rests it.
    EXPECT_EQ(flight.contacts, 2);
    EXPECT_GT(flight.pushedFrame, flight.restFrame);
}

TEST_F(BreakPartDropTest, ADropTakenBackWhileLyingStillDoesNotFadeItsNextUse) {
    BreakPartDrop* drop = ThrowHead();
    ASSERT_NE(drop, nullptr);
    while (!drop->over)
        Step();
    // Ten frames into the half second of lying still, so the wait before the fade is pending when
    // the drop is pushed back.
    Step(10);
    ObjectManager::Get().PoolPush(drop);

    ASSERT_EQ(ThrowHead(), drop);
    // Together with the ten above this makes 40 frames since the first rest, past the 36 after
    // which the first use would have faded and gone to the pool. A wait left running would show up
    // here as a clear or missing drop.
    Step(30);
    EXPECT_TRUE(drop->IsInsideTree()) << "still falling";
    EXPECT_FLOAT_EQ(drop->GetModulate().a, 1.0f);
}

TEST_F(BreakPartDropTest, APartTakesItsMarkersMirrorAndAPartWithoutPictureIsNotThrown) {
    zombie->SetScale({-1, 1});
    BreakPartDrop* drop = ThrowHead();
    ASSERT_NE(drop, nullptr);
    // The axes are compared rather than the angle and scale, because a mirror can also be written
    // as a half turn with a flip. Here x points left and y still points down, which a plain half
    // turn would not give.
    const engine::Transform2D placed = drop->GetSprite()->GetGlobalTransform();
    EXPECT_NEAR(placed.x.x, -0.8f, 1e-5f) << "mirrored left to right";
    EXPECT_NEAR(placed.x.y, 0.0f, 1e-5f);
    EXPECT_NEAR(placed.y.x, 0.0f, 1e-5f);
    EXPECT_NEAR(placed.y.y, 0.8f, 1e-5f) << "upright";

    const std::size_t out = ObjectManager::Get().OutCount();
    // No config was stored under this name. The next call has a config but no marker to start
    // from. Neither may take a drop out of the pool.
    zombie->BreakPartCreate("Arm", marker);
    zombie->BreakPartCreate("Head", nullptr);
    EXPECT_EQ(ObjectManager::Get().OutCount(), out);
}

}  // namespace
