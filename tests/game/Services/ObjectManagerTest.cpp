/*
 * Checks the pool that hands out nodes made from registered scenes and takes them back for reuse.
 * PoolPop places a node under a parent, PoolPush parks it, and OutCount and ParkedCount show where
 * the nodes are. A scene change takes back the nodes that are out, so they outlive the scene they
 * stood in.
 */
#include "game/ObjectManager/ObjectManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "game/Global/Global.h"
#include "tests/game/Services/ServicesFixture.h"

namespace {

constexpr const char* kThing = "Prefab/Test/Thing";

class ObjectManagerTest : public ServicesFixture {
protected:
    ObjectManagerTest() {
        // The base constructor has already run, so the tree and the services exist here.
        tree.GetScenes().Register(kThing, [] { return std::make_unique<engine::Node2D>(); });
    }
    ObjectManager& Pool() { return ObjectManager::Get(); }
};

TEST_F(ObjectManagerTest, PopsUnderItselfByDefaultAndUnderAGivenParent) {
    engine::Node* own = Pool().PoolPop(kThing);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetParent(), &Pool());
    auto* placed = Pool().PoolPop<engine::Node2D>(kThing, tree.GetCurrentScene());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetParent(), tree.GetCurrentScene());
    EXPECT_TRUE(placed->IsInsideTree());
    EXPECT_EQ(Pool().PoolPop("Prefab/Test/Unknown"), nullptr);
}

TEST_F(ObjectManagerTest, PushingTwiceHandsTheNodeOutOnce) {
    engine::Node* thing = Pool().PoolPop(kThing, tree.GetCurrentScene());
    Pool().PoolPush(thing);
    // If the second push counted, the node would be parked twice and two later pops would share
    // it.
    Pool().PoolPush(thing);
    EXPECT_EQ(Pool().ParkedCount(), 1u);
    EXPECT_EQ(Pool().PoolPop(kThing), thing);
    engine::Node* other = Pool().PoolPop(kThing);
    EXPECT_NE(other, thing);
    EXPECT_EQ(Pool().OutCount(), 2u);
}

TEST_F(ObjectManagerTest, SceneChangeTakesEveryNodeBackForReuse) {
    auto* thing = Pool().PoolPop<engine::Node2D>(kThing, tree.GetCurrentScene());
    // The reference can tell that a node was freed, which the raw pointer cannot. Its check must
    // therefore come before thing is used again.
    const engine::NodeRef<engine::Node2D> ref(thing);
    Global::Get().SceneReload();
    tree.Step(kFrame);
    ASSERT_TRUE(ref.IsValid());
    EXPECT_FALSE(thing->IsInsideTree());
    EXPECT_EQ(Pool().OutCount(), 0u);
    EXPECT_EQ(Pool().ParkedCount(), 1u);
    EXPECT_EQ(Pool().GetParent(), tree.GetRoot());

    // The one parked node must come back, not a new one.
    EXPECT_EQ(Pool().PoolPop(kThing, tree.GetCurrentScene()), thing);
    EXPECT_EQ(thing->GetParent(), tree.GetCurrentScene());
    EXPECT_TRUE(thing->IsVisible());
}

}  // namespace
