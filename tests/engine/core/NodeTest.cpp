/*
 * Drives a scene tree through whole frames and checks the order in which nodes get their enter,
 * ready, process, physics and exit calls. Logging nodes append each call to a log owned by the
 * fixture, and the tests compare that log, or one hook's share of it, with an expected sequence. A
 * typical test builds the small scene, clears the log so that the setup calls drop out, steps the
 * tree and reads the log again. The lookup and transform tests need no tree: they build nodes
 * under a root on the stack and query them directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/CanvasLayer.h"
#include "engine/core/Control.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

using engine::Node;
using engine::NodeRef;
using engine::SceneTree;

namespace {

// One step of this length gives each node a single physics call as well as a single process call,
// and the exact lists expected below depend on that.
constexpr double kFrame = 1.0 / 60.0;

// Records every hook into a shared log as "<name>.<hook>".
class LoggingNode : public Node {
public:
    LoggingNode(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}
    // The callbacks are optional. They run after the log entry is written, so a node that removes
    // or adds others from a callback has its own entry ahead of whatever it causes.
    std::function<void()> onProcess;
    std::function<void()> onEnter;
    std::function<void()> onReady;
    std::function<void()> onExit;

protected:
    void EnterTree() override {
        log_.push_back(GetName() + ".enter");
        if (onEnter) onEnter();
    }
    void Ready() override {
        log_.push_back(GetName() + ".ready");
        if (onReady) onReady();
    }
    void ExitTree() override {
        log_.push_back(GetName() + ".exit");
        if (onExit) onExit();
    }
    void Process(double) override {
        log_.push_back(GetName() + ".process");
        if (onProcess) onProcess();
    }
    void PhysicsProcess(double) override { log_.push_back(GetName() + ".physics"); }

private:
    // A reference, not a copy: the log has to outlive the node, because leaving the tree still
    // writes an exit entry.
    std::vector<std::string>& log_;
};

class NodeTreeTest : public ::testing::Test {
protected:
    // The parent owns the new node. The returned pointer is a plain view that dangles once the
    // node is freed.
    LoggingNode* Make(Node* parent, const std::string& name) {
        return parent->CreateChild<LoggingNode>(name, log);
    }
    // scene: A { B { C }, D }
    void BuildScene() {
        auto scene = std::make_unique<LoggingNode>("A", log);
        // Taken before the move below, which leaves the unique_ptr empty.
        a = scene.get();
        b = Make(a, "B");
        c = Make(b, "C");
        d = Make(a, "D");
        // The scene is handed over complete, so the tree enters four nodes in one go instead of
        // one by one as they are created.
        tree.SetCurrentSceneNow(std::move(scene));
    }
    // Keeps the log's order. The dot is part of the suffix, so a log of "A.physics", "A.process"
    // filtered by "process" gives just "A.process".
    std::vector<std::string> Only(const std::string& hook) const {
        std::vector<std::string> out;
        for (const auto& entry : log) {
            if (entry.ends_with("." + hook)) out.push_back(entry);
        }
        return out;
    }

    // Declared before the tree so that it is destroyed after it; nodes leaving a dying tree can
    // still write here.
    std::vector<std::string> log;
    SceneTree tree;
    // Non-owning. A test that frees one of these must check it through a NodeRef afterwards, not
    // through the pointer.
    LoggingNode *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(NodeTreeTest, EnterIsParentFirstReadyIsChildrenFirst) {
    BuildScene();
    // Enter goes down the tree, a node before its children. Ready comes back up: C before B, then
    // D, and A once both of its branches are done.
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "B.enter", "C.enter", "D.enter", "C.ready",
                                             "B.ready", "D.ready", "A.ready"}));
}

TEST_F(NodeTreeTest, ProcessRunsParentFirstThenChildrenInOrder) {
    BuildScene();
    log.clear();
    // A single step covers both passes, so the physics and process entries land in the same log
    // and are filtered apart.
    tree.Step(kFrame);
    EXPECT_EQ(Only("physics"),
              (std::vector<std::string>{"A.physics", "B.physics", "C.physics", "D.physics"}));
    EXPECT_EQ(Only("process"),
              (std::vector<std::string>{"A.process", "B.process", "C.process", "D.process"}));
}

// Plain nodes in between do nothing in a pass and are skipped once seen; what they carry, or
// are given later, still runs in order.
TEST_F(NodeTreeTest, NodesBelowPlainNodesStillProcessAfterThePlainOnesAreSkipped) {
    auto scene = std::make_unique<Node>("Scene");
    Node* plain = scene->CreateChild<Node>("Plain");
    Node* empty = scene->CreateChild<Node>("Empty");
    // Deep sits below three plain nodes, Scene, Plain and Deeper, so it is reached only if the
    // pass still finds its way through them.
    Make(plain->CreateChild<Node>("Deeper"), "Deep");
    tree.SetCurrentSceneNow(std::move(scene));
    // The first frame sees the plain nodes for the first time; the later ones check that skipping
    // them does not lose Deep.
    for (int frame = 0; frame < 3; ++frame) {
        log.clear();
        tree.Step(kFrame);
        EXPECT_EQ(Only("process"), std::vector<std::string>{"Deep.process"});
        EXPECT_EQ(Only("physics"), std::vector<std::string>{"Deep.physics"});
    }
    // Empty has been through three frames with nothing to run below it, so adding Late must bring
    // its branch back into the pass.
    Make(empty, "Late");
    // Takes out Deeper together with Deep. The unique_ptr keeps both alive, but they are outside
    // the tree and must not run in the next step.
    std::unique_ptr<Node> moved = plain->RemoveChild(plain->GetChild(0));
    log.clear();
    tree.Step(kFrame);
    EXPECT_EQ(Only("process"), std::vector<std::string>{"Late.process"});
    // Appended behind Late, hence the order Late, Deep.
    empty->AddChild(std::move(moved));
    log.clear();
    tree.Step(kFrame);
    EXPECT_EQ(Only("process"), (std::vector<std::string>{"Late.process", "Deep.process"}));
}

// Many removals in and out of passes, then moves: indexes, lookups and order stay true.
TEST_F(NodeTreeTest, RemovingManyChildrenKeepsIndexesLookupsAndOrder) {
    BuildScene();
    std::vector<LoggingNode*> kids;
    for (int i = 0; i < 12; ++i) {
        // Built by insert: GCC 12 warns wrongly on "K" + to_string in Release.
        std::string name = std::to_string(i);
        name.insert(name.begin(), 'K');
        kids.push_back(Make(d, name));
    }
    std::vector<std::unique_ptr<Node>> parked;
    // Takes from the front, the middle and the end of the list, and leaves K1, K2, K5, K6, K8, K9
    // and K10. The parked pointers keep the removed nodes alive, so their addresses can still be
    // used below.
    for (int i : {0, 3, 4, 7, 11}) parked.push_back(d->RemoveChild(kids[i]));
    // Removes a later sibling while D's children are being processed. The callback runs again in
    // the second step, when K9 is no longer a child and there is nothing left to take out.
    kids[5]->onProcess = [&] { parked.push_back(d->RemoveChild(kids[9])); };
    tree.Step(kFrame);
    // K3 is alive but is not a child of D any more, so there is no ownership to hand back.
    EXPECT_EQ(d->RemoveChild(kids[3]), nullptr);
    const std::vector<int> left{1, 2, 5, 6, 8, 10};
    ASSERT_EQ(d->GetChildCount(), left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(d->GetChild(i), kids[left[i]]);
        // The index a child reports must match its place in the list after the gaps have closed:
        // K5 was at 5 and is now at 2.
        EXPECT_EQ(kids[left[i]]->GetIndex(), static_cast<int>(i));
    }
    // Step by step: K10 goes to the front, giving 10, 1, 2, 5, 6, 8; K0, the first one parked, is
    // appended; then K6 is taken out, leaving 10, 1, 2, 5, 8, 0.
    d->MoveChild(kids[10], 0);
    d->AddChild(std::move(parked.front()));
    parked.erase(parked.begin());
    // The returned owner is a temporary, so K6 is destroyed at the end of this statement and its
    // pointer must not be followed again.
    EXPECT_EQ(d->RemoveChild(kids[6]).get(), kids[6]);
    log.clear();
    tree.Step(kFrame);
    std::vector<std::string> order;
    // The rest of the scene is processed too; just the children of D matter here.
    for (const std::string& line : Only("process")) {
        if (line.starts_with("K")) order.push_back(line);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"K10.process", "K1.process", "K2.process",
                                               "K5.process", "K8.process", "K0.process"}));
    EXPECT_EQ(d->FindChild("K8"), kids[8]);
    EXPECT_EQ(d->FindChild("K6"), nullptr);
}

TEST_F(NodeTreeTest, ReaddedNodeEntersAgainButIsReadyOnce) {
    BuildScene();
    log.clear();
    std::unique_ptr<Node> detached = a->RemoveChild(b);
    d->AddChild(std::move(detached));
    // Exit runs children first and enter parent first. No ready entries appear, because B and C
    // were already made ready when the scene was set.
    EXPECT_EQ(log, (std::vector<std::string>{"C.exit", "B.exit", "B.enter", "C.enter"}));
    EXPECT_EQ(b->GetParent(), d);
}

TEST_F(NodeTreeTest, QueueFreeWaitsForTheEndOfTheFrame) {
    BuildScene();
    // Both references are needed: C is not queued itself but goes with its parent. After the step
    // the plain pointers b and c dangle.
    NodeRef<Node> refB(b), refC(c);
    b->QueueFree();
    EXPECT_TRUE(refB.IsValid());
    tree.Step(kFrame);
    EXPECT_FALSE(refB.IsValid());
    EXPECT_FALSE(refC.IsValid());
    EXPECT_EQ(refB.Get(), nullptr);
    EXPECT_EQ(a->GetChildCount(), 1u);
    EXPECT_EQ(a->GetChild(0), d);
}

TEST_F(NodeTreeTest, RemovingSiblingsDuringProcessKeepsOrderAndSkipsRemoved) {
    BuildScene();
    // Lives outside the callback so that D survives its removal. D would have run after C in this
    // pass and must be left out of it.
    std::unique_ptr<Node> parked;
    b->onProcess = [&] { parked = a->RemoveChild(d); };
    log.clear();
    tree.Step(kFrame);
    EXPECT_EQ(Only("process"), (std::vector<std::string>{"A.process", "B.process", "C.process"}));
    EXPECT_EQ(a->GetChildCount(), 1u);
    EXPECT_EQ(a->GetChild(0), b);
}

TEST_F(NodeTreeTest, ChildAddedDuringProcessRunsFromTheNextFrame) {
    BuildScene();
    LoggingNode* e = nullptr;
    b->onProcess = [&] {
        // The callback runs in both steps; without the guard the second one would add another E.
        if (!e) e = Make(a, "E");
    };
    log.clear();
    tree.Step(kFrame);
    EXPECT_EQ(Only("process"),
              (std::vector<std::string>{"A.process", "B.process", "C.process", "D.process"}));
    log.clear();
    tree.Step(kFrame);
    // E was appended to A's children, so in its first full frame it comes after D.
    EXPECT_EQ(Only("process").back(), "E.process");
}

TEST_F(NodeTreeTest, SelfFreeDuringProcessIsSafe) {
    BuildScene();
    // Queues a node and then its parent, so the second request covers a subtree that holds the
    // first. Freeing must cope with that overlap, and the next step must not visit either node.
    c->onProcess = [&] { c->QueueFree(); b->QueueFree(); };
    tree.Step(kFrame);
    tree.Step(kFrame);
    EXPECT_EQ(a->GetChildCount(), 1u);
}

TEST_F(NodeTreeTest, PauseStopsPausableNodesOnly) {
    BuildScene();
    // D runs although its parent A stands still: its own mode decides, not whether the parent was
    // processed.
    d->SetProcessMode(engine::ProcessMode::Always);
    tree.SetPaused(true);
    log.clear();
    tree.Step(kFrame);
    EXPECT_EQ(Only("process"), (std::vector<std::string>{"D.process"}));
}

TEST_F(NodeTreeTest, SceneChangeHappensAtFrameEndAndUnpauses) {
    BuildScene();
    tree.SetPaused(true);
    tree.SetTimeScale(1.5);
    NodeRef<Node> oldScene(a);
    // Just a request at this point. The old scene stays current until the step ends, so code
    // running in that frame keeps its nodes.
    tree.ChangeScene(std::make_unique<Node>("Next"), "Scene/Next");
    EXPECT_EQ(tree.GetCurrentScene(), a);
    // The tree is paused, yet the step still carries out the change, then resets the pause and the
    // time scale so that the new scene starts with neither.
    tree.Step(kFrame);
    EXPECT_FALSE(oldScene.IsValid());
    EXPECT_EQ(tree.GetCurrentScene()->GetName(), "Next");
    EXPECT_FALSE(tree.IsPaused());
    EXPECT_EQ(tree.GetTimeScale(), 1.0);
}

TEST(NodeLookupTest, UniqueNamesStayInsideTheirScene) {
    Node root("Battle");
    root.SetSceneRoot(true);
    Node* layer = root.CreateChild<Node>("Layer");
    Node* seedBank = layer->CreateChild<Node>("SeedBank");
    seedBank->SetUniqueName(true);
    Node* packet = layer->CreateChild<Node>("Packet");
    // Makes Packet a scene within the scene. Unique names stop at this border both ways: Battle
    // does not see Label, and Label does not see SeedBank.
    packet->SetSceneRoot(true);
    Node* label = packet->CreateChild<Node>("Label");
    label->SetUniqueName(true);

    EXPECT_EQ(layer->FindUnique("SeedBank"), seedBank);
    EXPECT_EQ(root.FindUnique("Label"), nullptr);
    // The search covers the node it starts from, as Label finds itself.
    EXPECT_EQ(label->FindUnique("Label"), label);
    EXPECT_EQ(label->FindUnique("SeedBank"), nullptr);
    EXPECT_EQ(root.GetNode("Layer/Packet/Label"), label);
    // Paths, unlike unique names, cross scene borders. From Label the first ".." is Packet and the
    // second is Layer, whose child is SeedBank.
    EXPECT_EQ(label->GetNode("../../SeedBank"), seedBank);
    EXPECT_TRUE(packet->Is<Node>());
    // The node exists but is a plain Node, so the typed lookup gives null.
    EXPECT_EQ(root.GetNode<engine::Node2D>("Layer"), nullptr);
}

TEST(Node2DTest, GlobalTransformComposesNegativeScale) {
    engine::Node2D parent;
    parent.SetPosition({100, 50});
    // Mirrors x. The child's global x is 100 + (-1 * 10) = 90, and the determinant is -1 * 1 = -1.
    parent.SetScale({-1, 1});
    auto* child = parent.CreateChild<engine::Node2D>();
    child->SetPosition({10, 0});
    EXPECT_TRUE(child->GetGlobalPosition().IsEqualApprox({90, 50}));
    EXPECT_LT(child->GetGlobalTransform().Determinant(), 0.0f);
    // Works backwards through the mirrored parent: x is (80 - 100) / -1 = 20 and y is 60 - 50 =
    // 10.
    child->SetGlobalPosition({80, 60});
    EXPECT_TRUE(child->GetPosition().IsEqualApprox({20, 10}));
}

// A Node2D chain with a plain node inside and a moved leaf, read once before each change so
// that any kept global transform is put to the test.
struct ChainChange {
    std::string name;
    // Returns what it took out of the tree, to keep it alive.
    std::function<std::unique_ptr<Node>(engine::Node2D& top, Node& plain, engine::Node2D& middle)>
        change;
    // Where the leaf must end up after the change. It starts at 100 + 10 + 1 = 111 on x and 0 on
    // y.
    engine::Vector2 leafGlobal;
};

TEST(Node2DTest, GlobalTransformFollowsEveryChangeAbove) {
    const std::vector<ChainChange> cases{
        {"TopMoves",
         [](auto& top, auto&, auto&) {
             top.SetPosition({200, 0});
             return std::unique_ptr<Node>();
         },
         {211, 0}},
        {"TopTurns",
         [](auto& top, auto&, auto&) {
             // A quarter turn takes the leaf's offset (11, 0) from top to (0, 11), which lands at
             // (100, 11).
             top.SetRotation(std::numbers::pi_v<float> / 2);
             return std::unique_ptr<Node>();
         },
         {100, 11}},
        {"TopScales",
         [](auto& top, auto&, auto&) {
             // Doubles the offset below top: 100 + 2 * 11 = 122.
             top.SetScale({2, 2});
             return std::unique_ptr<Node>();
         },
         {122, 0}},
        {"MiddleMovesGlobally",
         [](auto&, auto&, auto& middle) {
             // Sets middle's global place; the leaf keeps its own offset of 1 and follows to (1,
             // 30).
             middle.SetGlobalPosition({0, 30});
             return std::unique_ptr<Node>();
         },
         {1, 30}},
        {"MiddleChangesParent",
         [](auto& top, auto& plain, auto& middle) {
             // The template keyword is required because top has a deduced type inside a generic
             // lambda.
             auto* other = top.template CreateChild<engine::Node2D>();
             other->SetPosition({0, 50});
             other->AddChild(plain.RemoveChild(&middle));
             return std::unique_ptr<Node>();
         },
         {111, 50}},
        {"PlainNodeChangesParent",
         [](auto& top, auto& plain, auto&) {
             auto* other = top.template CreateChild<engine::Node2D>();
             other->SetPosition({0, -20});
             // Moves the whole branch at once: middle and leaf hang below the plain node, which
             // has no transform but must still pass the change on.
             other->AddChild(top.RemoveChild(&plain));
             return std::unique_ptr<Node>();
         },
         {111, -20}},
        {"MiddleLeavesItsParent",
         [](auto&, auto& plain, auto& middle) { return plain.RemoveChild(&middle); },
         {11, 0}},
    };
    for (const ChainChange& c : cases) {
        engine::Node2D top;
        top.SetPosition({100, 0});
        Node* plain = top.CreateChild<Node>();
        auto* middle = plain->CreateChild<engine::Node2D>();
        middle->SetPosition({10, 0});
        auto* leaf = middle->CreateChild<engine::Node2D>();
        leaf->SetPosition({1, 0});
        // This read is part of the test: it gives a kept transform the chance to go stale before
        // the change.
        ASSERT_TRUE(leaf->GetGlobalPosition().IsEqualApprox({111, 0})) << c.name;
        // Holds a removed branch until the end of the round, so the leaf can still be read.
        // Without top above it, the leaf is at 10 + 1 = 11.
        const std::unique_ptr<Node> detached = c.change(top, *plain, *middle);
        EXPECT_TRUE(leaf->GetGlobalPosition().IsEqualApprox(c.leafGlobal)) << c.name;
    }
}

TEST(Node2DTest, GlobalTransformFollowsControlsAndStopsAtLayers) {
    engine::Node2D top;
    top.SetPosition({100, 0});
    auto* control = top.CreateChild<engine::Control>();
    control->SetPosition({5, 5});
    auto* underControl = control->CreateChild<engine::Node2D>();
    underControl->SetPosition({1, 0});
    auto* layer = top.CreateChild<engine::CanvasLayer>();
    auto* underLayer = layer->CreateChild<engine::Node2D>();
    underLayer->SetPosition({3, 0});
    // The control adds its offset, 100 + 5 + 1 = 106, while the layer starts afresh and ignores
    // top's 100.
    EXPECT_TRUE(underControl->GetGlobalPosition().IsEqualApprox({106, 5}));
    EXPECT_TRUE(underLayer->GetGlobalPosition().IsEqualApprox({3, 0}));
    // Both ancestors change before the next read, so the result must show the two together: 0 + 7
    // + 1 = 8 on x and 7 on y.
    control->SetPosition({7, 7});
    top.SetPosition({0, 0});
    EXPECT_TRUE(underControl->GetGlobalPosition().IsEqualApprox({8, 7}));
    EXPECT_TRUE(underLayer->GetGlobalPosition().IsEqualApprox({3, 0}));
}

TEST_F(NodeTreeTest, RemovalFromInsideEnterReadyOrExitWaitsUntilTheChangeIsOver) {
    enum class Hook { Enter, Ready, Exit, ExitOnFree };
    struct Case {
        const char* name;
        Hook hook;
        // When set, the callback removes the holder H, and N goes with it; otherwise it removes N
        // itself.
        bool removesParent;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"itself from enter", Hook::Enter, false, {"N.enter", "N.ready", "N.exit"}},
        {"itself from ready", Hook::Ready, false, {"N.enter", "N.ready", "N.exit"}},
        {"itself from exit", Hook::Exit, false, {"N.enter", "N.ready", "N.exit"}},
        {"itself from exit while freed", Hook::ExitOnFree, false, {"N.enter", "N.ready", "N.exit"}},
        {"its parent from enter", Hook::Enter, true, {"N.enter", "N.ready", "N.exit", "H.exit"}},
        {"its parent from exit", Hook::Exit, true, {"N.enter", "N.ready", "N.exit", "H.exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Before the tree, which logs into it while it goes.
        std::vector<std::string> caseLog;
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>("scene"));
        Node* scene = caseTree.GetCurrentScene();
        auto* holder = scene->CreateChild<LoggingNode>("H", caseLog);
        auto owned = std::make_unique<LoggingNode>("N", caseLog);
        LoggingNode* node = owned.get();
        const NodeRef<Node> holderRef(holder);
        // A null result is expected each time: the tree is in the middle of a change and cannot
        // give up the node now. The callback keeps references to this round's locals.
        const auto remove = [&] {
            if (c.removesParent)
                EXPECT_EQ(scene->RemoveChild(holder), nullptr);
            else
                EXPECT_EQ(holder->RemoveChild(node), nullptr);
        };
        (c.hook == Hook::Enter ? node->onEnter : c.hook == Hook::Ready ? node->onReady
                                                                     : node->onExit) = remove;
        // Drops the holder's own enter and ready, which were logged when it joined the running
        // tree.
        caseLog.clear();
        holder->AddChild(std::move(owned));
        if (c.hook == Hook::Exit) {
            // The removal already under way keeps its promise to return the node, even though the
            // callback asked for the same thing meanwhile.
            std::unique_ptr<Node> taken = holder->RemoveChild(node);
            EXPECT_EQ(taken.get(), node) << "the outer removal hands the node over";
        } else if (c.hook == Hook::ExitOnFree) {
            node->QueueFree();
        }
        caseTree.Step(kFrame);

        // The step also logs process and physics entries, which are not part of this check.
        std::erase_if(caseLog, [](const std::string& entry) {
            return !entry.ends_with(".enter") && !entry.ends_with(".ready") &&
                   !entry.ends_with(".exit");
        });
        EXPECT_EQ(caseLog, c.log);
        EXPECT_EQ(holderRef.IsValid(), !c.removesParent);
        // After the parent's removal holder dangles, so it is read only in the cases that keep it.
        if (!c.removesParent) {
            EXPECT_EQ(holder->GetChildCount(), 0u);
        }
    }
}

}  // namespace
