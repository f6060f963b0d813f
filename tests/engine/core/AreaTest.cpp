/*
 * Checks how Area2D detects other areas: which shapes overlap, how layers, masks and flags filter
 * a pair, and in what order enters and exits are signalled. The fixture's AddArea hooks each area
 * it makes to a SignalLog; a test then steps one frame and compares the lines, or asks
 * OverlapsArea and GetOverlappingAreas directly, which answer for the positions of the moment. The
 * last tests move many areas and compare the results with a brute-force model kept in the test.
 * Expected lists follow the order in which areas registered, so the order of adding them matters.
 */
#include "engine/core/Area2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CircleShape.h"
#include "engine/core/Control.h"
#include "engine/core/RectangleShape.h"
#include "engine/core/SceneTree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60.0;

// Describes a shape as plain data, so that case tables can be written before there is an area to
// own it. `circle` decides whether `radius` or `size` is used; the offset is in the area's own
// space.
struct ShapeSpec {
    bool circle = false;
    Vector2 size;
    float radius = 0.0f;
    Vector2 offset;
};

ShapeSpec Box(Vector2 size, Vector2 offset = {}) {
    return {false, size, 0.0f, offset};
}
ShapeSpec Circle(float radius, Vector2 offset = {}) {
    return {true, {}, radius, offset};
}

struct Body {
    std::vector<ShapeSpec> shapes;
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
};

void AddShapes(Area2D& area, const std::vector<ShapeSpec>& shapes) {
    for (const ShapeSpec& s : shapes) {
        if (s.circle) {
            area.CreateShape<CircleShape>(s.radius, s.offset);
        } else {
            area.CreateShape<RectangleShape>(s.size, s.offset);
        }
    }
}

// Writes every areaEntered/areaExited of the areas it watches as "A entered B".
class SignalLog {
public:
    // Connecting has an effect of its own: an area without listeners is given no enters by the
    // step, so an area has to be watched before the step whose events are wanted. The handlers
    // keep a pointer to this log, which therefore must outlive the areas.
    void Watch(Area2D* area) {
        area->areaEntered.Connect(area, [this, area](Area2D* other) {
            lines.push_back(area->GetName() + " entered " + other->GetName());
        });
        area->areaExited.Connect(area, [this, area](Area2D* other) {
            lines.push_back(area->GetName() + " exited " + other->GetName());
        });
    }
    // Leaves the log empty, so the next check sees just the lines written since this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class AreaTest : public ::testing::Test {
public:
    void SetUp() override {
        tree.SetCurrentSceneNow(std::make_unique<Node>("Scene"));
        scene = tree.GetCurrentScene();
    }

    // Transform and shapes are set before AddChild, so the area enters the tree complete. The
    // scene or the given parent owns it afterwards; the returned pointer is valid until the node
    // is freed.
    Area2D* AddArea(const std::string& name, const Body& body, Node* parent = nullptr) {
        auto area = std::make_unique<Area2D>(name);
        area->SetPosition(body.position);
        area->SetRotation(body.rotation);
        area->SetScale(body.scale);
        AddShapes(*area, body.shapes);
        Area2D* raw = (parent ? parent : scene)->AddChild(std::move(area));
        log.Watch(raw);
        return raw;
    }
    // The default box reaches 10 px from its centre on each side, so two such areas overlap while
    // they are less than 20 px apart on both axes.
    Area2D* AddBoxArea(const std::string& name, Vector2 position, Vector2 size = {20, 20}) {
        return AddArea(name, {{Box(size)}, position});
    }
    void StepFrame() { tree.Step(kFrame); }

    // Before the tree: the tree's teardown still tells partners that areas leave.
    SignalLog log;
    SceneTree tree;
    Node* scene = nullptr;
};

// ---- Shapes and transforms -------------------------------------------------------------------

struct ShapeCase {
    std::string name;
    Body a;
    Body b;
    bool overlap;
};

// gtest finds this by argument-dependent lookup and prints the case's name in messages instead of
// the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class AreaShapeTest : public AreaTest, public ::testing::WithParamInterface<ShapeCase> {};

// Asks each pair in both directions and by two routes: directly before any step, then through the
// signals of one step. A registers first, so its line is expected first.
TEST_P(AreaShapeTest, OverlapFollowsShapesAndGlobalTransforms) {
    const ShapeCase& c = GetParam();
    Area2D* a = AddArea("A", c.a);
    Area2D* b = AddArea("B", c.b);
    EXPECT_EQ(a->OverlapsArea(b), c.overlap);
    EXPECT_EQ(b->OverlapsArea(a), c.overlap);
    StepFrame();
    const std::vector<std::string> expected =
        c.overlap ? std::vector<std::string>{"A entered B", "B entered A"}
                  : std::vector<std::string>{};
    EXPECT_EQ(log.Take(), expected);
}

// 45 degrees in radians. A 20 px box turned by this covers the points where |x| + |y| is below
// 14.14. The 4 px box at (12, 12) has its nearest corner at (10, 10), a sum of 20, so it stays
// clear although the diamond's bounding box would include that corner.
const float kQuarterTurn = std::numbers::pi_v<float> / 4.0f;

// Boxes are centred on their offset, and touching is not overlapping: 20 px boxes meet at 15 px
// apart and not at 20. For the box corner at (10, 10), a circle of radius 5 at (13, 13) is 4.24 px
// away and hits, while at (14, 14) it is 5.66 px away and misses. Scale (3, 1) widens the box's
// reach to 30, past the small box's left edge at 27. Scale (-1, 1) carries a shape offset of 30 to
// -30, so the area is found there and no longer on its original side.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AreaShapeTest,
    ::testing::Values(
        ShapeCase{"BoxesOverlap", {{Box({20, 20})}, {0, 0}}, {{Box({20, 20})}, {15, 0}}, true},
        ShapeCase{"BoxesTouchingDoNotOverlap",
                  {{Box({20, 20})}, {0, 0}},
                  {{Box({20, 20})}, {20, 0}},
                  false},
        ShapeCase{"CirclesOverlap", {{Circle(10)}, {0, 0}}, {{Circle(10)}, {19, 0}}, true},
        ShapeCase{
            "CirclesTouchingDoNotOverlap", {{Circle(10)}, {0, 0}}, {{Circle(10)}, {20, 0}}, false},
        ShapeCase{"CircleNearBoxCornerOverlaps",
                  {{Box({20, 20})}, {0, 0}},
                  {{Circle(5)}, {13, 13}},
                  true},
        // The circle's bounding box reaches into the box; the circle itself clears the corner.
        ShapeCase{"CircleBeyondBoxCornerDoesNot",
                  {{Box({20, 20})}, {0, 0}},
                  {{Circle(5)}, {14, 14}},
                  false},
        ShapeCase{"CircleInsideBox", {{Box({100, 100})}, {0, 0}}, {{Circle(2)}, {5, 5}}, true},
        // A diamond reaches 14.1 px along the axes: an oriented box, not its bounding box.
        ShapeCase{"RotatedBoxMissesWhatItsBoundsWouldHit",
                  {{Box({20, 20})}, {0, 0}, kQuarterTurn},
                  {{Box({4, 4})}, {12, 12}},
                  false},
        ShapeCase{"RotatedBoxReachesAlongItsDiagonal",
                  {{Box({20, 20})}, {0, 0}, kQuarterTurn},
                  {{Box({4, 4})}, {15, 0}},
                  true},
        ShapeCase{"RotatedBoxAgainstCircle",
                  {{Box({20, 20})}, {0, 0}, kQuarterTurn},
                  {{Circle(2)}, {12, 12}},
                  false},
        ShapeCase{"ScaledBoxGrows",
                  {{Box({20, 20})}, {0, 0}, 0.0f, {3, 1}},
                  {{Box({2, 2})}, {28, 0}},
                  true},
        // Under scale (1, -3) a circle stays round with radius 30, so it reaches 30 px along x too.
        ShapeCase{"CircleScalesByLargestAxis",
                  {{Circle(10)}, {0, 0}, 0.0f, {1, -3}},
                  {{Circle(1)}, {28, 0}},
                  true},
        ShapeCase{"FlippedAreaMirrorsShapeOffset",
                  {{Box({10, 10}, {30, 0})}, {0, 0}, 0.0f, {-1, 1}},
                  {{Circle(2)}, {-30, 0}},
                  true},
        ShapeCase{"FlippedAreaLeavesOriginalSide",
                  {{Box({10, 10}, {30, 0})}, {0, 0}, 0.0f, {-1, 1}},
                  {{Circle(2)}, {30, 0}},
                  false},
        ShapeCase{"AnyShapeOfAnAreaCounts",
                  {{Box({10, 10}), Circle(5, {300, 0})}, {0, 0}},
                  {{Circle(2)}, {303, 0}},
                  true},
        ShapeCase{
            "AreaWithoutShapesOverlapsNothing", {{}, {0, 0}}, {{Box({50, 50})}, {0, 0}}, false},
        ShapeCase{"ZeroSizedBoxOverlapsNothing",
                  {{Box({0, 20})}, {0, 0}},
                  {{Box({50, 50})}, {0, 0}},
                  false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AreaTest, ParentTransformsCarryTheArea) {
    auto* holder = scene->CreateChild<Node2D>("Holder");
    holder->SetPosition({100, 0});
    holder->SetScale({2, 2});
    // The holder doubles this box to 20 px and puts it at x = 90 to 110, where it meets the circle
    // at 108 to 110. Without the parent's scale it would end at 105 and miss, and without the
    // parent's position it would lie over the origin.
    Area2D* a = AddArea("A", {{Box({10, 10})}, {0, 0}}, holder);
    Area2D* near = AddArea("Near", {{Circle(1)}, {109, 0}});
    Area2D* origin = AddArea("Origin", {{Circle(1)}, {0, 0}});
    EXPECT_TRUE(a->OverlapsArea(near));
    EXPECT_FALSE(a->OverlapsArea(origin));
}

TEST_F(AreaTest, AreasFarFromTheOriginAndHugeAreasStillMeet) {
    // Floats near one million are still 0.0625 apart, so the 5 px between these two areas survives
    // the rounding.
    AddBoxArea("Far", {-1.0e6f, 3.0e5f});
    AddBoxArea("FarToo", {-1.0e6f + 5.0f, 3.0e5f});
    // Wider than the grid takes: tested against every other area.
    AddArea("Wall", {{Box({5.0e6f, 10})}, {0, 3.0e5f}});
    AddBoxArea("Small", {0, 0});
    // No comparison with a NaN coordinate holds, so this area must meet nothing, and its presence
    // must not keep the others from being found.
    AddBoxArea("Broken", {std::nanf(""), 0});
    StepFrame();
    EXPECT_THAT(log.Take(),
                ElementsAre("Far entered FarToo", "Far entered Wall", "FarToo entered Far",
                            "FarToo entered Wall", "Wall entered Far", "Wall entered FarToo"));
}

// ---- Layers, masks and flags ----------------------------------------------------------------

struct FilterSide {
    // Two default sides see each other: both are on layer bit 0, watch bit 0 and have both flags
    // on. The filter cases state what differs from that.
    std::uint32_t layer = 1;
    std::uint32_t mask = 1;
    bool monitoring = true;
    bool monitorable = true;
};

// Detection is judged for each direction separately. A sees B when A is monitoring, B is
// monitorable and A's mask shares at least one bit with B's layer; B's own mask plays no part in
// it. With masks 0b0110 and 0b1000 and layers 0b0001 and 0b1100, A finds bit 0b0100 in B's layer,
// while B finds nothing in A's.
struct FilterCase {
    std::string name;
    FilterSide a;
    FilterSide b;
    bool aSeesB;
    bool bSeesA;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class AreaFilterTest : public AreaTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(AreaFilterTest, DetectionNeedsMaskOnLayerAndBothFlags) {
    const FilterCase& c = GetParam();
    Area2D* a = AddBoxArea("A", {0, 0});
    Area2D* b = AddBoxArea("B", {5, 5});
    // The areas are already in the tree, so the setters must take effect on registered areas in
    // time for the next step. The boxes overlap in all cases, which leaves the filter as the sole
    // reason for a missing event.
    for (auto [area, side] : {std::pair{a, c.a}, std::pair{b, c.b}}) {
        area->SetCollisionLayer(side.layer);
        area->SetCollisionMask(side.mask);
        area->SetMonitoring(side.monitoring);
        area->SetMonitorable(side.monitorable);
    }
    StepFrame();
    std::vector<std::string> expected;
    if (c.aSeesB)
        expected.push_back("A entered B");
    if (c.bSeesA)
        expected.push_back("B entered A");
    EXPECT_EQ(log.Take(), expected);
    EXPECT_EQ(a->OverlapsArea(b), c.aSeesB);
    EXPECT_EQ(b->OverlapsArea(a), c.bSeesA);
    EXPECT_EQ(a->GetOverlappingAreas(),
              c.aSeesB ? std::vector<Area2D*>{b} : std::vector<Area2D*>{});
    EXPECT_EQ(b->GetOverlappingAreas(),
              c.bSeesA ? std::vector<Area2D*>{a} : std::vector<Area2D*>{});
}

INSTANTIATE_TEST_SUITE_P(
    Filters, AreaFilterTest,
    ::testing::Values(
        FilterCase{"SameLayerBothWays", {}, {}, true, true},
        FilterCase{"OneWayMask", {1, 2, true, true}, {2, 0, true, true}, true, false},
        FilterCase{"MaskSharesOneBitOfSeveral",
                   {0b0001, 0b0110, true, true},
                   {0b1100, 0b1000, true, true},
                   true,
                   false},
        FilterCase{"NoSharedBits", {1, 1, true, true}, {2, 2, true, true}, false, false},
        FilterCase{"NotMonitoringSeesNothingButIsSeen",
                   {1, 1, false, true},
                   {1, 1, true, true},
                   false,
                   true},
        FilterCase{
            "NotMonitorableIsNotSeenButSees", {1, 1, true, false}, {1, 1, true, true}, true, false},
        FilterCase{"BothFlagsOffOnOne", {1, 1, false, false}, {}, false, false},
        FilterCase{"HighestBit",
                   {0x80000000u, 0x80000000u, true, true},
                   {0x80000000u, 0, true, true},
                   true,
                   false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AreaTest, ChangingFlagsOrLayersEndsTheOverlapNextStep) {
    Area2D* a = AddBoxArea("A", {0, 0});
    AddBoxArea("B", {5, 5});
    StepFrame();
    log.Take();
    // Ends just A's side of the pair: B still monitors and A is still monitorable, so B keeps its
    // overlap until A leaves the layer that B watches.
    a->SetMonitoring(false);
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("A exited B"));
    a->SetCollisionLayer(2);
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("B exited A"));
}

// ---- Order and events -----------------------------------------------------------------------

TEST_F(AreaTest, ExitsComeBeforeEntersWithinAStep) {
    // The arriving area registers before the leaving one, so by order alone it would come first.
    Area2D* arriving = AddBoxArea("Arriving", {500, 0});
    Area2D* detector = AddBoxArea("Detector", {0, 0});
    Area2D* leaving = AddBoxArea("Leaving", {0, 0});
    // Silences the two other areas, so the log holds the detector's events alone and their order
    // can be read off directly.
    arriving->SetMonitoring(false);
    leaving->SetMonitoring(false);
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("Detector entered Leaving"));
    detector->SetPosition({500, 0});
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("Detector exited Leaving", "Detector entered Arriving"));
    // A step in which nothing changed reports nothing: signals mark the start and end of an
    // overlap, not its presence.
    StepFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(arriving));
}

TEST_F(AreaTest, OverlapListFollowsRegistrationOrderAndCurrentPositions) {
    Area2D* detector = AddArea("Detector", {{Box({400, 400})}, {0, 0}});
    Area2D* a = AddBoxArea("A", {10, 0});
    Area2D* b = AddBoxArea("B", {-10, 0});
    Area2D* c = AddBoxArea("C", {0, 10});
    scene->MoveChild(c, 0);  // tree order differs from registration order
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(a, b, c));

    // A pooled area registers again at the end.
    std::unique_ptr<Node> pooled = scene->RemoveChild(a);
    scene->AddChild(std::move(pooled));
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(b, c, a));

    // A fresh query sees a move made since the last physics step.
    b->SetPosition({1000, 0});
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(c, a));
    EXPECT_FALSE(detector->OverlapsArea(b));

    // Starts with stale entries to show that this overload replaces the buffer's content rather
    // than adding to it.
    std::vector<Area2D*> buffer{b, b, b};
    detector->GetOverlappingAreas(buffer);
    EXPECT_THAT(buffer, ElementsAre(c, a));
}

// No step runs in this test, so the answers cannot come from the results of a physics step.
TEST_F(AreaTest, FreshQueriesFollowLayerAndMonitorableChangesAtOnce) {
    Area2D* detector = AddArea("Detector", {{Box({400, 400})}, {0, 0}});
    Area2D* a = AddBoxArea("A", {10, 0});
    Area2D* b = AddBoxArea("B", {-10, 0});
    a->SetCollisionLayer(2);
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(b));
    // Layer 3 is bits 0 and 1; the detector's default mask of bit 0 is enough to see A again.
    a->SetCollisionLayer(3);
    b->SetMonitorable(false);
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(a));
    b->SetMonitorable(true);
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(a, b));

    // A change made outside the tree holds when the area comes back.
    std::unique_ptr<Node> pooled = scene->RemoveChild(a);
    a->SetCollisionLayer(2);
    scene->AddChild(std::move(pooled));
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(b));
    // Visible again, A is listed after B, because coming back into the tree gave it a new place at
    // the end of the order.
    a->SetCollisionLayer(1);
    EXPECT_THAT(detector->GetOverlappingAreas(), ElementsAre(b, a));
}

TEST_F(AreaTest, AnAreaOutsideTheTreeOverlapsNothing) {
    Area2D* a = AddBoxArea("A", {0, 0});
    // B has the same place and size as A, so being outside the tree is what keeps them apart,
    // whichever of the two is asked.
    Area2D b("B");
    b.CreateShape<RectangleShape>(Vector2{20, 20});
    EXPECT_FALSE(a->OverlapsArea(&b));
    EXPECT_FALSE(b.OverlapsArea(a));
    EXPECT_THAT(b.GetOverlappingAreas(), IsEmpty());
    EXPECT_FALSE(a->OverlapsArea(nullptr));
}

TEST_F(AreaTest, PooledAreaLeavesAndReenters) {
    Area2D* a = AddBoxArea("A", {0, 0});
    AddBoxArea("B", {5, 0});
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("A entered B", "B entered A"));

    std::unique_ptr<Node> pooled = scene->RemoveChild(a);
    // The partner hears at once; the leaving area hears nothing.
    EXPECT_THAT(log.Take(), ElementsAre("B exited A"));
    // Removal unregisters the area at once. The step that follows must not report the exit a
    // second time.
    EXPECT_EQ(tree.GetPhysics().GetAreaCount(), 1u);
    StepFrame();
    EXPECT_THAT(log.Take(), IsEmpty());

    scene->AddChild(std::move(pooled));
    StepFrame();
    // A registered again after B, so B now comes first.
    EXPECT_THAT(log.Take(), ElementsAre("B entered A", "A entered B"));
}

TEST_F(AreaTest, QueueFreedAreaTellsItsPartnersAtTheEndOfTheFrame) {
    Area2D* a = AddBoxArea("A", {0, 0});
    AddBoxArea("B", {5, 0});
    AddBoxArea("C", {-5, 0});
    StepFrame();
    log.Take();
    // The area stays registered until the step that follows ends. Then its partners hear of it in
    // their registration order, and A itself reports no exits.
    a->QueueFree();
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("B exited A", "C exited A"));
    StepFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(AreaTest, HandlerFreeingAnotherAreaMidStep) {
    // Everyone overlaps everyone; the step's enters run by detector: E, D, X1, X2.
    Area2D* e = AddBoxArea("E", {0, 0});
    Area2D* d = AddBoxArea("D", {1, 0});
    AddBoxArea("X1", {2, 0});
    Area2D* x2 = AddBoxArea("X2", {3, 0});
    // The log was connected to D first, so D's line for X1 is written before this handler runs.
    // Resetting the removed pointer destroys X2 on the spot, while events from and about it are
    // still waiting in the step; those must be dropped without touching the freed area.
    d->areaEntered.Connect([&](Area2D* other) {
        if (other->GetName() == "X1")
            scene->RemoveChild(x2).reset();
    });
    StepFrame();
    // E had been told of X2 and hears it leave; D and X1 never heard of it.
    EXPECT_THAT(log.Take(),
                ElementsAre("E entered D", "E entered X1", "E entered X2", "D entered E",
                            "D entered X1", "E exited X2", "X1 entered E", "X1 entered D"));
    StepFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
    // D and X1 remain, and the step before this found no further changes to report.
    EXPECT_EQ(e->GetOverlappingAreas().size(), 2u);
}

TEST_F(AreaTest, HandlerPoolingItsOwnAreaMidStep) {
    AddBoxArea("E", {0, 0});
    Area2D* d = AddBoxArea("D", {1, 0});
    AddBoxArea("X", {2, 0});
    std::unique_ptr<Node> pooled;
    d->areaEntered.Connect([&](Area2D*) {
        // D is removed during its first event. The check keeps a second call from removing it
        // again while `pooled` holds it.
        if (!pooled)
            pooled = scene->RemoveChild(d);
    });
    StepFrame();
    // D's other events and the events about D still waiting are dropped.
    EXPECT_THAT(log.Take(), ElementsAre("E entered D", "E entered X", "D entered E", "E exited D",
                                        "X entered E"));
    // D is destroyed outside the tree, after E has already been told that it left, so the next
    // step has nothing to add.
    pooled.reset();
    StepFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(AreaTest, HandlerQueueFreeingAndAddingAreasMidStep) {
    Area2D* a = AddBoxArea("A", {0, 0});
    Area2D* b = AddBoxArea("B", {5, 0});
    a->areaEntered.Connect([&](Area2D* other) {
        // Without this check the enter of New in the next step would run the handler's body again,
        // freeing New and adding yet another area.
        if (other != b)
            return;
        other->QueueFree();
        // Added while the step is handing out its events, New belongs to no pair of this step and
        // is first detected in the next one.
        AddBoxArea("New", {0, 5});
    });
    StepFrame();
    // B is freed at the end of the frame, after every event of the step.
    EXPECT_THAT(log.Take(), ElementsAre("A entered B", "B entered A", "A exited B"));
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("A entered New", "New entered A"));
}

TEST_F(AreaTest, HandlerMovingAreasMidStepIsSeenNextStep) {
    Area2D* a = AddBoxArea("A", {0, 0});
    Area2D* b = AddBoxArea("B", {5, 0});
    // The pairs of a step are settled before the first handler runs, so B still enters A although
    // it has moved away by then. A direct query sees the new position at once, and the exits
    // follow in the next step.
    a->areaEntered.Connect([&](Area2D*) { b->SetPosition({500, 0}); });
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("A entered B", "B entered A"));
    EXPECT_FALSE(a->OverlapsArea(b));
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("A exited B", "B exited A"));
}

TEST_F(AreaTest, AnAreaNobodyListensToIsDetectedButDetectsNothingUntilItIsHeard) {
    Area2D* a = AddBoxArea("A", {0, 0});
    // Built by hand instead of through AddArea, which would connect the log and make it a
    // listener.
    auto quiet = std::make_unique<Area2D>("Quiet");
    quiet->CreateShape<RectangleShape>(Vector2{20, 20});
    Area2D* q = scene->AddChild(std::move(quiet));
    StepFrame();
    EXPECT_THAT(log.Take(), ElementsAre("A entered Quiet"));
    // A direct query does not depend on listeners, so it finds A although the step gave this area
    // no event.
    EXPECT_THAT(q->GetOverlappingAreas(), ElementsAre(a));

    std::vector<Area2D*> heard;
    // The overlap has lasted a frame already, but the first step after connecting reports it as a
    // new enter. The step after that stays silent, so the listener hears of it once.
    q->areaEntered.Connect([&](Area2D* other) { heard.push_back(other); });
    StepFrame();
    EXPECT_THAT(heard, ElementsAre(a));
    StepFrame();
    EXPECT_THAT(heard, ElementsAre(a));
    EXPECT_THAT(log.Take(), IsEmpty());
}

// ---- Many areas against a brute-force reference ---------------------------------------------

// Axis-aligned shapes only, so the reference can use plain interval and distance tests.
struct RefShape {
    bool circle;
    Vector2 size;
    float radius;
};

// Uses strict comparisons, so shapes that merely touch do not overlap, in line with the shape
// cases above.
bool RefOverlap(const RefShape& a, Vector2 pa, const RefShape& b, Vector2 pb) {
    if (a.circle && b.circle) {
        const float reach = a.radius + b.radius;
        return (pb - pa).LengthSquared() < reach * reach;
    }
    if (!a.circle && !b.circle) {
        return std::fabs(pa.x - pb.x) < (a.size.x + b.size.x) / 2 &&
               std::fabs(pa.y - pb.y) < (a.size.y + b.size.y) / 2;
    }
    // One shape is a box and the other a circle; sorting them out first lets a single test serve
    // both argument orders.
    const RefShape& box = a.circle ? b : a;
    const Vector2 boxAt = a.circle ? pb : pa;
    const float radius = a.circle ? a.radius : b.radius;
    const Vector2 circleAt = a.circle ? pa : pb;
    // The point of the box nearest to the circle's centre. A centre inside the box is its own
    // nearest point, at distance 0, and so overlaps. For a 20 px box at the origin and a circle of
    // radius 5 at (14, 14) the point is (10, 10): the squared distance 32 is not below 25.
    const Vector2 closest{
        std::clamp(circleAt.x, boxAt.x - box.size.x / 2, boxAt.x + box.size.x / 2),
        std::clamp(circleAt.y, boxAt.y - box.size.y / 2, boxAt.y + box.size.y / 2)};
    return (circleAt - closest).LengthSquared() < radius * radius;
}

struct Mover {
    RefShape shape;
    Vector2 base;
    Vector2 amplitude;
    float speed;
    float phase;
    std::uint32_t layer;
    std::uint32_t mask;
    bool monitoring;
    bool monitorable;

    // Depends on the frame number alone, so the areas and the reference get identical positions.
    // The factor 0.7 keeps x and y from repeating together, which varies the paths and the pairs
    // that meet.
    Vector2 At(int frame) const {
        const float t = static_cast<float>(frame) * speed + phase;
        return base + Vector2{amplitude.x * std::sin(t), amplitude.y * std::cos(t * 0.7f)};
    }
};

// Derives the movers from their index, without random numbers, so a failing frame can be
// reproduced. The remainders by different divisors mix shapes, sizes, speeds and filters.
std::vector<Mover> MakeMovers() {
    std::vector<Mover> movers;
    for (int i = 0; i < 30; ++i) {
        // Six columns by five rows. Mover 7, for example, is in column 1 and row 1: a box of 84 by
        // 20 around (170, 145), on layer 2 and watching layer 4.
        const int column = i % 6, row = i / 6;
        Mover m{};
        m.shape = i % 3 == 0 ? RefShape{true, {}, 14.0f + static_cast<float>(i % 4) * 9.0f}
                             : RefShape{false,
                                        {24.0f + static_cast<float>(i % 5) * 30.0f,
                                         20.0f + static_cast<float>(i % 7) * 12.0f},
                                        0.0f};
        m.base = {60.0f + static_cast<float>(column) * 110.0f,
                  50.0f + static_cast<float>(row) * 95.0f};
        m.amplitude = {40.0f + static_cast<float>(i % 4) * 45.0f,
                       30.0f + static_cast<float>(i % 3) * 40.0f};
        m.speed = 0.02f + static_cast<float>(i % 5) * 0.013f;
        m.phase = static_cast<float>(i) * 0.9f;
        m.layer = 1u << (i % 3);
        // Every fourth mover watches all three layers. The others watch the layer after their own,
        // so of two such movers on different layers one can see the other but not the reverse.
        m.mask = i % 4 == 0 ? 0b111u : (1u << ((i + 1) % 3));
        // Mover 7 detects nothing and mover 11 is not detected, so both flags take part in the
        // comparison.
        m.monitoring = i != 7;
        m.monitorable = i != 11;
        movers.push_back(m);
    }
    // A strip wider than the grid takes, sweeping up and down through everyone.
    movers.push_back({{false, {9000.0f, 16.0f}, 0.0f},
                      {300, 250},
                      {0, 230},
                      0.03f,
                      0.0f,
                      0b111u,
                      0b111u,
                      true,
                      true});
    return movers;
}

std::string Name(std::size_t index) {
    std::string name = std::to_string(index);
    name.insert(name.begin(), 'M');
    return name;
}

// Steps the movers for 300 frames, pooling some for a while, and checks every frame's signals
// against a brute-force reference.
void ExpectStepsMatchReference(AreaTest& test, const std::vector<Mover>& movers) {
    Node* scene = test.scene;
    std::vector<Area2D*> areas;
    // Owns the areas while they are out of the tree, so the raw pointers in `areas` stay valid and
    // can still be given positions.
    std::vector<std::unique_ptr<Node>> pool(movers.size());
    // Registration order, as the reference sees it.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < movers.size(); ++i) {
        const Mover& m = movers[i];
        Area2D* area = test.AddArea(
            Name(i), {{m.shape.circle ? Circle(m.shape.radius) : Box(m.shape.size)}, m.At(0)});
        area->SetCollisionLayer(m.layer);
        area->SetCollisionMask(m.mask);
        area->SetMonitoring(m.monitoring);
        area->SetMonitorable(m.monitorable);
        areas.push_back(area);
        order.push_back(i);
    }
    // Pool some areas for a while: they leave, then come back at the end of the order.
    const std::map<int, std::vector<std::size_t>> leaving{{60, {4, 30}}, {61, {17}}};
    const std::map<int, std::vector<std::size_t>> returning{{90, {17, 4}}, {120, {30}}};

    std::set<std::pair<std::size_t, std::size_t>> previous;  // (detector, other) by index
    std::vector<std::string> expected;
    const auto rank = [&](std::size_t index) {
        return std::find(order.begin(), order.end(), index) - order.begin();
    };
    // The sets sort by mover index, which stops matching the registration order once areas have
    // been pooled. This sorts by the detector's place in `order`, then by the other area's, which
    // is the order expected of the signals.
    const auto inOrder = [&](std::vector<std::pair<std::size_t, std::size_t>> pairs) {
        std::sort(pairs.begin(), pairs.end(), [&](const auto& p, const auto& q) {
            return std::pair{rank(p.first), rank(p.second)} <
                   std::pair{rank(q.first), rank(q.second)};
        });
        return pairs;
    };
    int totalEvents = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        if (auto it = leaving.find(frame); it != leaving.end()) {
            // Models the removal itself: those that were detecting the area report its exit at
            // once, ahead of the step's events. The order must still contain the area while its
            // watchers are sorted.
            for (std::size_t index : it->second) {
                std::vector<std::pair<std::size_t, std::size_t>> watchers;
                for (const auto& pair : previous) {
                    if (pair.second == index)
                        watchers.push_back(pair);
                }
                for (const auto& [detector, other] : inOrder(watchers)) {
                    expected.push_back(Name(detector) + " exited " + Name(other));
                }
                // The area's own detections vanish as well, without an exit line. Leaving them in
                // `previous` would add exits that the step does not signal.
                std::erase_if(previous, [index](const auto& p) {
                    return p.first == index || p.second == index;
                });
                std::erase(order, index);
                pool[index] = scene->RemoveChild(areas[index]);
            }
        }
        if (auto it = returning.find(frame); it != returning.end()) {
            for (std::size_t index : it->second) {
                // Nothing is left about this area in `previous`, so its overlaps are expected as
                // new enters.
                scene->AddChild(std::move(pool[index]));
                order.push_back(index);
            }
        }
        for (std::size_t i = 0; i < movers.size(); ++i)
            areas[i]->SetPosition(movers[i].At(frame));

        std::set<std::pair<std::size_t, std::size_t>> current;
        // Goes over the registered areas alone, so pooled ones take no part even though they are
        // moved too.
        for (std::size_t d : order) {
            for (std::size_t o : order) {
                const Mover& md = movers[d];
                const Mover& mo = movers[o];
                if (d == o || !md.monitoring || !mo.monitorable || (md.mask & mo.layer) == 0) {
                    continue;
                }
                if (RefOverlap(md.shape, md.At(frame), mo.shape, mo.At(frame))) {
                    current.insert({d, o});
                }
            }
        }
        // Pairs in the last frame but not in this one are exits, the reverse are enters.
        // set_difference needs both ranges sorted alike, which the sets ensure; inOrder then
        // arranges the results.
        std::vector<std::pair<std::size_t, std::size_t>> exits, enters;
        std::set_difference(previous.begin(), previous.end(), current.begin(), current.end(),
                            std::back_inserter(exits));
        std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(),
                            std::back_inserter(enters));
        for (const auto& [detector, other] : inOrder(exits)) {
            expected.push_back(Name(detector) + " exited " + Name(other));
        }
        for (const auto& [detector, other] : inOrder(enters)) {
            expected.push_back(Name(detector) + " entered " + Name(other));
        }
        totalEvents += static_cast<int>(exits.size() + enters.size());
        previous = std::move(current);

        test.StepFrame();
        // The log holds the lines written by RemoveChild as well as those of the step, just as
        // `expected` does. The assertion leaves the function at the first mismatch, because the
        // frames after it would differ as a consequence.
        ASSERT_THAT(test.log.Take(), ElementsAreArray(expected)) << "frame " << frame;
        expected.clear();
    }
    // The paths make plenty of traffic, or the comparison would prove little.
    EXPECT_GT(totalEvents, 300);
}

TEST_F(AreaTest, ManyMovingAreasMatchABruteForceReference) {
    ExpectStepsMatchReference(*this, MakeMovers());
}

// Left edges on both sides of x = 0, where the pair loop's order must still follow the floats.
TEST_F(AreaTest, AreasMovingAcrossTheOriginMatchABruteForceReference) {
    std::vector<Mover> movers = MakeMovers();
    // Moves the column centres from 60 to 610 px to -270 to 280 px, so the paths run on both sides
    // of zero and across it.
    for (Mover& mover : movers)
        mover.base.x -= 330.0f;
    ExpectStepsMatchReference(*this, movers);
}

// More kinds of (mask, layer) than the pair loop sorts apart; every kind sees bit 0.
TEST_F(AreaTest, ManyKindsOfLayersAndMasksMatchABruteForceReference) {
    std::vector<Mover> movers = MakeMovers();
    // Both values depend on i % 17, so the movers form 17 different kinds. Mover 5 gets layer bits
    // 0 and 6 and mask bits 0 and 16. Since bit 0 is shared by all, layers exclude no pair, and
    // the flags and positions decide.
    for (std::size_t i = 0; i < movers.size(); ++i) {
        movers[i].layer = 1u | (1u << (1 + i % 17));
        movers[i].mask = 1u | (1u << (1 + (i * 3) % 17));
    }
    ExpectStepsMatchReference(*this, movers);
}

// Moves the movers one by one, in three ways (directly, through a parent, under a control whose
// transforms are never cached), resizes some shapes and changes some layers now and then, and
// after every single move asks one area for its overlaps, against a brute-force reference of
// the positions as they stand at that moment.
TEST_F(AreaTest, FreshQueriesBetweenSingleMovesMatchABruteForceReference) {
    std::vector<Mover> movers = MakeMovers();
    Node* uncachedParent = scene->AddChild(std::make_unique<Control>("Uncached"));
    std::vector<Area2D*> areas;
    std::vector<Node2D*> carriers;
    for (std::size_t i = 0; i < movers.size(); ++i) {
        const Mover& m = movers[i];
        Node* parent = scene;
        // The remainder picks one of three set-ups: 0 directly below the scene, 1 below a carrier
        // of its own, 2 below the shared control.
        if (i % 3 == 2)
            parent = uncachedParent;
        Node2D* carrier = nullptr;
        if (i % 3 == 1) {
            carrier = scene->AddChild(std::make_unique<Node2D>("Carrier"));
            parent = carrier;
        }
        const ShapeSpec spec = m.shape.circle ? Circle(m.shape.radius) : Box(m.shape.size);
        // An area with a carrier stays at the carrier's origin. Its global position then changes
        // when its parent moves, without a call on the area itself.
        Area2D* area = AddArea(Name(i), {{spec}, carrier ? Vector2{} : m.At(0)}, parent);
        if (carrier)
            carrier->SetPosition(m.At(0));
        area->SetCollisionLayer(m.layer);
        area->SetCollisionMask(m.mask);
        area->SetMonitoring(m.monitoring);
        area->SetMonitorable(m.monitorable);
        areas.push_back(area);
        carriers.push_back(carrier);
    }
    // Where each mover stands right now. In the middle of a frame the movers up to the current one
    // are at this frame's position and the rest are still at the last one's.
    std::vector<Vector2> at(movers.size());
    for (std::size_t i = 0; i < movers.size(); ++i)
        at[i] = movers[i].At(0);
    // Index order is registration order here, because no area leaves the tree during this test.
    const auto reference = [&](std::size_t d) {
        std::vector<Area2D*> expected;
        for (std::size_t o = 0; o < movers.size(); ++o) {
            const Mover& md = movers[d];
            const Mover& mo = movers[o];
            if (d != o && md.monitoring && mo.monitorable && (md.mask & mo.layer) != 0 &&
                RefOverlap(md.shape, at[d], mo.shape, at[o])) {
                expected.push_back(areas[o]);
            }
        }
        return expected;
    };
    std::size_t nonEmpty = 0;
    std::vector<Area2D*> found;
    for (int frame = 1; frame <= 120; ++frame) {
        // At frames 40, 80 and 120 some boxes grow by half. The mover's size changes along with
        // the shape, or the reference would test the old one.
        if (frame % 40 == 0) {
            for (std::size_t i = 1; i < movers.size(); i += 4) {
                // The cast below relies on this check: what is left are boxes, and each area has a
                // single shape, at index 0.
                if (movers[i].shape.circle)
                    continue;
                movers[i].shape.size = movers[i].shape.size * 1.5f;
                static_cast<RectangleShape*>(areas[i]->GetShape(0))->SetSize(movers[i].shape.size);
            }
        }
        if (frame % 30 == 15) {
            for (std::size_t i = 2; i < movers.size(); i += 5) {
                // Moves the layer on through 1, 2 and 4 and back to 1. The changes are made just
                // before the moves, so the queries between them must already follow the new
                // filters.
                movers[i].layer = movers[i].layer == 4u ? 1u : movers[i].layer << 1;
                movers[i].monitorable = !movers[i].monitorable;
                areas[i]->SetCollisionLayer(movers[i].layer);
                areas[i]->SetMonitorable(movers[i].monitorable);
            }
        }
        for (std::size_t i = 0; i < movers.size(); ++i) {
            at[i] = movers[i].At(frame);
            (carriers[i] ? static_cast<Node2D*>(carriers[i]) : areas[i])->SetPosition(at[i]);
            // There are 31 movers and 7 shares no factor with 31, so each area is asked once per
            // frame, and the frame number shifts which move it follows. In frame 1, the move of
            // mover 0 is followed by asking mover 1, that of mover 1 by asking mover 8.
            const std::size_t asked = (i * 7 + static_cast<std::size_t>(frame)) % movers.size();
            // `found` is reused without being cleared, so an entry left over from the previous
            // query would fail the comparison.
            areas[asked]->GetOverlappingAreas(found);
            ASSERT_THAT(found, ElementsAreArray(reference(asked)))
                << "frame " << frame << ", moved " << i << ", asked " << asked;
            nonEmpty += found.empty() ? 0 : 1;
        }
        // The signals are not compared here. The step runs so that the next frame's queries follow
        // a completed physics step and not just a series of moves.
        StepFrame();
    }
    // The paths make plenty of overlaps, or the comparison would prove little.
    EXPECT_GT(nonEmpty, 1000u);
}

}  // namespace
}  // namespace engine
