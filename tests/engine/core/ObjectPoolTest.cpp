/*
 * Checks a pool that lends out instances of registered scenes and takes them back for reuse. Pop
 * puts an instance under a parent, Push hides it and parks it outside the tree, and a later Pop
 * for the same path returns it without a second ready call. The fixture places the pool under the
 * tree's root, beside the current scene, so it survives a scene change. Hook counters on the test
 * node tell reuse from a fresh build, while the pool's own counts track what is out, parked and
 * alive.
 */
#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kBullet = "Prefab/Test/Bullet";
constexpr const char* kSun = "Prefab/Test/Sun";

// Counts its hooks and can push itself back after some frames, as pooled scripts do.
class Bullet : public Node2D {
public:
    int entered = 0;
    int readied = 0;
    int exited = 0;
    // A negative value switches the countdown off. Set pool before giving a positive one, since
    // the last frame calls Push through it.
    int framesToLive = -1;
    ObjectPool* pool = nullptr;

protected:
    void EnterTree() override { ++entered; }
    void Ready() override { ++readied; }
    void ExitTree() override { ++exited; }
    void Process(double) override {
        // With 2, the first frame counts down to 1 and the second to 0, which pushes. At 0 the
        // left test fails, so a reused instance does not push itself again.
        if (framesToLive > 0 && --framesToLive == 0)
            pool->Push(this);
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        tree_.GetScenes().Register(kBullet, [] { return std::make_unique<Bullet>(); });
        // The same class under a second path, so a mix-up between the two can be seen only by
        // comparing instances.
        tree_.GetScenes().Register(kSun, [] { return std::make_unique<Bullet>(); });
        // Under the root and not in the scene, which is freed when the scene changes.
        pool_ = tree_.GetRoot()->CreateChild<ObjectPool>();
        tree_.SetCurrentSceneNow(std::make_unique<Node>("Battle"), "Scene/Battle");
    }
    Bullet* PopBullet() { return pool_->Pop<Bullet>(kBullet, tree_.GetCurrentScene()); }

    SceneTree tree_;
    ObjectPool* pool_ = nullptr;
};

TEST_F(ObjectPoolTest, PopBuildsAVisibleInstanceUnderTheParent) {
    Bullet* bullet = PopBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetParent(), tree_.GetCurrentScene());
    EXPECT_TRUE(bullet->IsInsideTree());
    EXPECT_TRUE(bullet->IsVisible());
    EXPECT_EQ(bullet->readied, 1);
    EXPECT_EQ(pool_->OutCount(), 1u);

    // Without a parent argument the instance goes under the pool itself.
    Node* orphan = pool_->Pop(kBullet);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->GetParent(), pool_);
}

TEST_F(ObjectPoolTest, PushParksHiddenOutOfTheTreeAndPopReusesIt) {
    Bullet* bullet = PopBullet();
    // Shows that the node is still alive after Push, which a plain pointer could not tell.
    const NodeRef<Bullet> ref(bullet);
    ASSERT_TRUE(pool_->Push(bullet));
    ASSERT_TRUE(ref.IsValid());
    EXPECT_FALSE(bullet->IsInsideTree());
    EXPECT_EQ(bullet->GetParent(), nullptr);
    EXPECT_FALSE(bullet->IsVisible());
    EXPECT_EQ(bullet->exited, 1);
    EXPECT_EQ(pool_->ParkedCount(), 1u);
    EXPECT_EQ(pool_->OutCount(), 0u);
    EXPECT_TRUE(pool_->Push(bullet)) << "pushing a parked node again changes nothing";
    EXPECT_EQ(pool_->ParkedCount(), 1u);

    // A bullet is parked at this moment, but under the other path, so a new instance has to be
    // built.
    EXPECT_NE(pool_->Pop<Bullet>(kSun), bullet) << "each scene has its own instances";
    EXPECT_EQ(PopBullet(), bullet);
    EXPECT_TRUE(bullet->IsInsideTree());
    EXPECT_TRUE(bullet->IsVisible());
    // Entering happens again on reuse while ready does not, so a reused node must reset its state
    // somewhere other than Ready.
    EXPECT_EQ(bullet->entered, 2);
    EXPECT_EQ(bullet->readied, 1);
    EXPECT_EQ(pool_->ParkedCount(), 0u);
}

TEST_F(ObjectPoolTest, NodeThatPushesItselfDuringItsFrameIsParked) {
    Bullet* bullet = PopBullet();
    bullet->pool = pool_;
    bullet->framesToLive = 2;
    tree_.Step(kFrame);
    EXPECT_TRUE(bullet->IsInsideTree());
    tree_.Step(kFrame);
    EXPECT_FALSE(bullet->IsInsideTree());
    EXPECT_EQ(pool_->ParkedCount(), 1u);
    // One more frame after the node left during its own Process, to check that the pass and the
    // scene's child list are in order.
    tree_.Step(kFrame);
    EXPECT_EQ(tree_.GetCurrentScene()->GetChildCount(), 0u);
    EXPECT_EQ(PopBullet(), bullet);
}

// A part of a pooled scene that needs the tree whenever it runs.
class TreeUser : public Node {
public:
    int frames = 0;

protected:
    // Uses the tree without a null check, so a call after the parent has left the tree would not
    // go unnoticed.
    void Process(double) override { frames += GetTree()->IsPaused() ? 0 : 1; }
};

TEST_F(ObjectPoolTest, ChildrenOfANodeThatPushedItselfDoNotRunThatFrame) {
    Bullet* bullet = PopBullet();
    bullet->pool = pool_;
    // The bullet pushes itself in the first frame, before the pass reaches its children.
    bullet->framesToLive = 1;
    auto* part = bullet->CreateChild<TreeUser>();
    auto* pausable = bullet->CreateChild<TreeUser>();
    // One child keeps the default mode and the other has its own; neither may run.
    pausable->SetProcessMode(ProcessMode::Pausable);
    tree_.Step(kFrame);
    EXPECT_FALSE(bullet->IsInsideTree());
    EXPECT_EQ(part->frames, 0);
    EXPECT_EQ(pausable->frames, 0);
}

TEST_F(ObjectPoolTest, SceneChangeTakesBackEveryInstanceStillOut) {
    const NodeRef<Bullet> first(PopBullet());
    const NodeRef<Bullet> second(PopBullet());
    // Popped under another instance that is itself out. It must be parked as a node of its own, so
    // its parent is null afterwards.
    Bullet* nested = pool_->Pop<Bullet>(kBullet, first.Get());
    ASSERT_TRUE(first && second && nested);

    tree_.ChangeScene(std::make_unique<Node>("Menu"), "Scene/Menu");
    tree_.Step(kFrame);
    EXPECT_EQ(tree_.GetCurrentScene()->GetName(), "Menu");
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    EXPECT_FALSE(first->IsInsideTree());
    EXPECT_EQ(nested->GetParent(), nullptr);
    EXPECT_EQ(pool_->ParkedCount(), 3u);
    EXPECT_EQ(pool_->OutCount(), 0u);
    // The peak stays at 3 although nothing is out any more.
    EXPECT_EQ(pool_->PeakOutCount(), 3u);
}

TEST_F(ObjectPoolTest, QueuedForFreeingIsNeverParked) {
    Bullet* freedBeforePush = PopBullet();
    const NodeRef<Bullet> freedRef(freedBeforePush);
    freedBeforePush->QueueFree();
    // Push refuses the node and leaves the pending free to the tree, which carries it out in the
    // step.
    EXPECT_FALSE(pool_->Push(freedBeforePush));
    tree_.Step(kFrame);
    EXPECT_FALSE(freedRef.IsValid());

    Bullet* freedWhileParked = PopBullet();
    pool_->Push(freedWhileParked);
    const NodeRef<Bullet> parkedRef(freedWhileParked);
    freedWhileParked->QueueFree();
    // Pop comes across the queued node, drops it and builds a new one, so nothing stays parked and
    // one is out.
    Bullet* next = PopBullet();
    EXPECT_FALSE(parkedRef.IsValid()) << "a parked node queued for freeing is dropped";
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->readied, 1);
    EXPECT_EQ(pool_->ParkedCount(), 0u);
    EXPECT_EQ(pool_->OutCount(), 1u);
}

TEST_F(ObjectPoolTest, ForeignNodeIsFreedNotParked) {
    Bullet* stranger = tree_.GetCurrentScene()->CreateChild<Bullet>();
    const NodeRef<Bullet> ref(stranger);
    // A false result does not leave the node alone: the pool did not build it, so it is freed by
    // the end of the step.
    EXPECT_FALSE(pool_->Push(stranger));
    tree_.Step(kFrame);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(pool_->ParkedCount(), 0u);
}

TEST_F(ObjectPoolTest, InstanceFreedWithoutComingBackCountsOutUntilTakeBack) {
    Bullet* kept = PopBullet();
    Bullet* freed = PopBullet();
    pool_->Push(PopBullet());
    freed->QueueFree();
    tree_.Step(kFrame);
    // Three were popped and one pushed back. The pool does not notice that one of the other two
    // was freed, so it still counts 2 out.
    EXPECT_EQ(pool_->OutCount(), 2u);
    EXPECT_EQ(pool_->AliveCount(), 2u) << "the freed one is gone, the parked and the kept remain";
    // Settles the count: the kept one is parked beside the first, and the freed one is forgotten.
    pool_->TakeBackAll();
    EXPECT_EQ(pool_->OutCount(), 0u);
    EXPECT_EQ(pool_->ParkedCount(), 2u);
    EXPECT_EQ(pool_->AliveCount(), 2u);
    EXPECT_FALSE(kept->IsInsideTree());
}

TEST_F(ObjectPoolTest, UnknownSceneGivesNull) {
    EXPECT_EQ(pool_->Pop("Prefab/Test/Nothing"), nullptr);
    EXPECT_EQ(pool_->OutCount(), 0u);
}

}  // namespace
}  // namespace engine
