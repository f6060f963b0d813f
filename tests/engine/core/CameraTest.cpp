/*
 * Checks how a 2D camera maps world points to screen points and which camera a scene tree draws
 * through. The parameterised tests build a parent and a camera from a table row, then compare the
 * camera's own mapping, its inverse and the tree's canvas transform. The fixture tests cover when
 * a current camera takes over, keeps or loses the view.
 */
#include "engine/core/Camera2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/SceneTree.h"

namespace engine {
namespace {

struct CameraCase {
    std::string name;
    Vector2 parentPosition;
    Vector2 position;
    Vector2 offset;
    Vector2 zoom;
    bool centered;
    Vector2 world;
    Vector2 screen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CameraCase; failures then print the case name.
void PrintTo(const CameraCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraMathsTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { tree.SetCurrentSceneNow(std::make_unique<Node>("Scene")); }
    SceneTree tree;
};

TEST_P(CameraMathsTest, MapsWorldToScreenAndBack) {
    const CameraCase& c = GetParam();
    auto* parent = tree.GetCurrentScene()->CreateChild<Node2D>("Parent");
    parent->SetPosition(c.parentPosition);
    auto* camera = parent->CreateChild<Camera2D>("Camera");
    camera->SetPosition(c.position);
    camera->SetOffset(c.offset);
    camera->SetZoom(c.zoom);
    camera->SetAnchorCentered(c.centered);
    camera->MakeCurrent();

    EXPECT_TRUE(camera->WorldToScreen(c.world).IsEqualApprox(c.screen))
        << camera->WorldToScreen(c.world).x << ", " << camera->WorldToScreen(c.world).y;
    EXPECT_TRUE(camera->ScreenToWorld(c.screen).IsEqualApprox(c.world));
    // A fractional and a negative coordinate test the inverse away from the round numbers of the
    // table.
    const Vector2 anyPoint{123.5f, -77.25f};
    EXPECT_TRUE(camera->ScreenToWorld(camera->WorldToScreen(anyPoint)).IsEqualApprox(anyPoint));
    // The tree draws the world through its current camera.
    EXPECT_TRUE(tree.GetCanvasTransform().Xform(c.world).IsEqualApprox(c.screen));
}

// Screen is (world - camera position - offset) * zoom, plus half the canvas, (525, 300), when
// centred. With zoom 2, world (10, 10) gives 20 + 525 = 545 and 20 + 300 = 320. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraMathsTest,
    ::testing::Values(
        // Centred on the middle of the canvas: the same view as no camera at all.
        CameraCase{"CentredOnCanvasMiddle", {}, {525, 300}, {}, {1, 1}, true, {0, 0}, {0, 0}},
        CameraCase{"BattleStartView", {}, {510, 300}, {}, {1, 1}, true, {510, 300}, {525, 300}},
        CameraCase{"BattleStartViewLeftEdge", {}, {510, 300}, {}, {1, 1}, true, {0, 0}, {15, 0}},
        CameraCase{"PannedToTheStreet", {}, {890, 300}, {}, {1, 1}, true, {1100, 300}, {735, 300}},
        CameraCase{"TopLeftAnchor", {}, {100, 50}, {}, {1, 1}, false, {100, 50}, {0, 0}},
        CameraCase{"OffsetMovesTheView", {}, {0, 0}, {10, -20}, {1, 1}, false, {10, -20}, {0, 0}},
        CameraCase{
            "ZoomMagnifiesAboutTheCentre", {}, {0, 0}, {}, {2, 2}, true, {10, 10}, {545, 320}},
        CameraCase{"ZoomOutTopLeft", {}, {100, 0}, {}, {0.5f, 0.5f}, false, {300, 40}, {100, 20}},
        CameraCase{"ParentMovesTheCamera",
                   {400, 0},
                   {110, 300},
                   {},
                   {1, 1},
                   true,
                   {510, 300},
                   {525, 300}}),
    [](const auto& info) { return info.param.name; });

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.SetCurrentSceneNow(std::make_unique<Node>("Scene"));
        scene = tree.GetCurrentScene();
    }
    SceneTree tree;
    Node* scene = nullptr;
};

TEST_F(CameraTest, MakeCurrentBeforeEnteringTakesEffectOnEntry) {
    auto built = std::make_unique<Camera2D>("Camera");
    built->SetPosition({510, 300});
    built->MakeCurrent();
    // Outside a tree there is no view to take, so the request has to be remembered until AddChild.
    EXPECT_FALSE(built->IsCurrent());
    Camera2D* camera = scene->AddChild(std::move(built));
    EXPECT_TRUE(camera->IsCurrent());
    EXPECT_TRUE(tree.GetCanvasTransform().Xform({510, 300}).IsEqualApprox({525, 300}));
}

TEST_F(CameraTest, LatestMakeCurrentWinsAndReentryDoesNotStealTheView) {
    auto* first = scene->CreateChild<Camera2D>("First");
    first->MakeCurrent();
    auto* second = scene->CreateChild<Camera2D>("Second");
    second->MakeCurrent();
    EXPECT_FALSE(first->IsCurrent());
    EXPECT_TRUE(second->IsCurrent());
    // RemoveChild hands back ownership and AddChild takes it again; the earlier MakeCurrent on
    // this camera must not be replayed on re-entry.
    scene->AddChild(scene->RemoveChild(first));
    EXPECT_TRUE(second->IsCurrent());
}

TEST_F(CameraTest, WithoutALiveCameraTheWorldIsDrawnAsIs) {
    auto* camera = scene->CreateChild<Camera2D>("Camera");
    camera->SetPosition({0, 0});
    camera->MakeCurrent();
    // Proves that the camera was shifting the view, without which the identity check at the end
    // would show nothing.
    EXPECT_FALSE(tree.GetCanvasTransform().Xform({0, 0}).IsEqualApprox({0, 0}));
    // The reset destroys the camera, so the tree must not keep a pointer to it.
    scene->RemoveChild(camera).reset();
    EXPECT_EQ(tree.GetCurrentCamera(), nullptr);
    EXPECT_TRUE(tree.GetCanvasTransform().Xform({12, 34}).IsEqualApprox({12, 34}));
}

}  // namespace
}  // namespace engine
