/*
 * Renders small scene trees off the normal game loop and compares single pixels with expected
 * colours. The sprite and z-order checks are tables of plain data rows, each fed to one
 * parameterised test; two further tests cover inheritance from a parent and a sprite with no
 * texture. A test builds its nodes, hands the scene to a SceneTree, renders it through a
 * Screenshot and then probes that image. Nodes are set up through raw pointers before the scene is
 * moved, because the tree owns it afterwards.
 */
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Sprite2D.h"
#include "engine/sdl/Screenshot.h"
#include "tests/engine/sdl/RenderTestSupport.h"

namespace engine {
namespace {

// One canvas pixel and the colour expected there. The points lie at least a pixel away from edges,
// so rounding at a quadrant border can't change the answer.
struct Probe {
    int x;
    int y;
    SDL_Color color;
};

// The defaults describe an unrotated, centred sprite at (100, 100), so a row names just what it
// changes. Rows use designated initialisers, which must follow the declaration order: moving a
// field here breaks rows that name it.
struct SpriteCase {
    std::string name;
    Vector2 position{100.0f, 100.0f};
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    bool centered = true;
    Vector2 offset{};
    bool flipH = false;
    bool flipV = false;
    std::optional<Rect2> region{};
    // A default Color leaves the texture unchanged, which is why the untinted rows can demand
    // exact colours.
    Color modulate{};
    std::vector<Probe> probes{};
    int tolerance = 0;
};

// GoogleTest finds this overload by argument type and prints the case name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const SpriteCase& c, std::ostream* out) {
    *out << c.name;
}

// The texture is 40 x 40 with 20 px quadrants; a centred sprite at (100, 100) spans 80..120.
std::vector<SpriteCase> SpriteCases() {
    std::vector<SpriteCase> cases;
    cases.push_back({.name = "CentredOnPosition",
                     .probes = {{90, 90, kRed},
                                {110, 90, kGreen},
                                {90, 110, kBlue},
                                {110, 110, kWhite},
                                {78, 100, kBlack},
                                {121, 100, kBlack}}});
    // Uncentred, the top-left corner sits at position plus offset, so the sprite spans x 105..145
    // and y 100..140. The black probe at x 103 lies between the position and the shifted edge, and
    // would turn red if the offset were ignored.
    cases.push_back({.name = "TopLeftWithOffset",
                     .centered = false,
                     .offset = {5.0f, 0.0f},
                     .probes = {{115, 110, kRed},
                                {135, 110, kGreen},
                                {135, 130, kWhite},
                                {103, 110, kBlack},
                                {115, 98, kBlack}}});
    cases.push_back(
        {.name = "FlipH",
         .flipH = true,
         .probes = {{90, 90, kGreen}, {110, 90, kRed}, {90, 110, kWhite}, {110, 110, kBlue}}});
    cases.push_back(
        {.name = "FlipV",
         .flipV = true,
         .probes = {{90, 90, kBlue}, {110, 90, kWhite}, {90, 110, kRed}, {110, 110, kGreen}}});
    // Mirroring happens around the sprite's position, so a centred sprite still spans 80..120 and
    // looks the same as with FlipH.
    cases.push_back({.name = "NegativeScaleMirrors",
                     .scale = {-1.0f, 1.0f},
                     .probes = {{90, 90, kGreen}, {110, 90, kRed}, {90, 110, kWhite}}});
    // With y pointing down, a positive angle turns clockwise: (x, y) from the centre becomes (-y,
    // x). Red's (-10, -10) goes to (10, -10), which is pixel (110, 90).
    cases.push_back(
        {.name = "QuarterTurnClockwise",
         .rotation = std::numbers::pi_v<float> / 2.0f,
         .probes = {{110, 90, kRed}, {110, 110, kGreen}, {90, 90, kBlue}, {90, 110, kWhite}}});
    // 40 px doubled is 80 px, spanning 60..140: 62 and 138 are 2 px inside, 58 is 2 px outside.
    cases.push_back(
        {.name = "DoubleScale",
         .scale = {2.0f, 2.0f},
         .probes = {{62, 62, kRed}, {138, 62, kGreen}, {138, 138, kWhite}, {58, 100, kBlack}}});
    // Centring uses the size of the region, not of the texture: 20 px around 100 spans 90..110, so
    // 88 and 112 stay black.
    cases.push_back(
        {.name = "RegionShowsOneQuadrant",
         .region = Rect2{20.0f, 0.0f, 20.0f, 20.0f},
         .probes = {{92, 92, kGreen}, {108, 108, kGreen}, {88, 100, kBlack}, {112, 100, kBlack}}});
    // Half of 255 is 127.5, which no 8-bit channel can hold, hence the tolerance.
    cases.push_back({.name = "ModulateTints",
                     .modulate = Color(0.5f, 1.0f, 1.0f),
                     .probes = {{110, 110, {128, 255, 255, 255}}, {90, 90, {128, 0, 0, 255}}},
                     .tolerance = 2});
    return cases;
}

class SpriteRender : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteRender, DrawsQuadrantsWhereExpected) {
    const SpriteCase& c = GetParam();
    SceneTree tree;
    auto scene = std::make_unique<Node>("Scene");
    auto* sprite = scene->CreateChild<Sprite2D>("Sprite");
    sprite->SetTexture(MakeQuadrantTexture(40));
    sprite->SetPosition(c.position);
    sprite->SetRotation(c.rotation);
    sprite->SetScale(c.scale);
    sprite->SetCentered(c.centered);
    sprite->SetOffset(c.offset);
    sprite->SetFlipH(c.flipH);
    sprite->SetFlipV(c.flipV);
    sprite->SetRegion(c.region);
    sprite->SetModulate(c.modulate);
    tree.SetCurrentSceneNow(std::move(scene));

    Screenshot shot;
    shot.Render(tree);
    for (const Probe& p : c.probes) {
        EXPECT_TRUE(Near(shot.GetPixel(p.x, p.y), p.color, c.tolerance))
            << "at (" << p.x << ", " << p.y << ")";
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteRender, ::testing::ValuesIn(SpriteCases()),
                         [](const auto& info) { return info.param.name; });

TEST(SpriteRenderTree, ParentTransformAndModulateApply) {
    SceneTree tree;
    auto scene = std::make_unique<Node2D>("Scene");
    // 200 from the parent and -100 from the child put the sprite at (100, 100), where it spans
    // 80..120 as in the table above.
    scene->SetPosition({200.0f, 0.0f});
    scene->SetModulate(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* sprite = scene->CreateChild<Sprite2D>("Sprite");
    sprite->SetTexture(MakeQuadrantTexture(40));
    sprite->SetPosition({-100.0f, 100.0f});
    tree.SetCurrentSceneNow(std::move(scene));

    Screenshot shot;
    shot.Render(tree);
    EXPECT_EQ(shot.GetPixel(110, 110), kBlack) << "an invisible parent hides the child";

    // Rendering the same tree again with an opaque parent shows that alpha, not a wrong place,
    // kept (110, 110) black before.
    tree.GetCurrentScene()->As<Node2D>()->SetModulate(Color());
    shot.Render(tree);
    EXPECT_EQ(shot.GetPixel(90, 90), kRed);
    EXPECT_EQ(shot.GetPixel(110, 110), kWhite);
}

TEST(SpriteRenderTree, WithoutTextureDrawsNothing) {
    SceneTree tree;
    auto scene = std::make_unique<Node>("Scene");
    scene->CreateChild<Sprite2D>("Sprite")->SetPosition({100.0f, 100.0f});
    tree.SetCurrentSceneNow(std::move(scene));
    Screenshot shot;
    shot.Render(tree);
    EXPECT_EQ(shot.GetPixel(100, 100), kBlack);
}

// firstZ goes to the red box and secondZ to the blue one; overlap is the colour that must win
// where both cover the pixel.
struct ZCase {
    std::string name;
    int firstZ;
    int secondZ;
    SDL_Color overlap;
};

void PrintTo(const ZCase& c, std::ostream* out) {
    *out << c.name;
}

class ZOrderRender : public ::testing::TestWithParam<ZCase> {};

// Red is first in the tree, blue second; they overlap on 30..50.
TEST_P(ZOrderRender, HigherZDrawsOnTopElseTreeOrder) {
    const ZCase& c = GetParam();
    SceneTree tree;
    auto scene = std::make_unique<Node>("Scene");
    auto* red = scene->CreateChild<ColorBox>(Vector2{50.0f, 50.0f}, Color(1.0f, 0.0f, 0.0f));
    auto* blue = scene->CreateChild<ColorBox>(Vector2{50.0f, 50.0f}, Color(0.0f, 0.0f, 1.0f));
    red->SetZIndex(c.firstZ);
    blue->SetPosition({30.0f, 30.0f});
    blue->SetZIndex(c.secondZ);
    tree.SetCurrentSceneNow(std::move(scene));

    Screenshot shot;
    shot.Render(tree);
    // Red covers 0..50 and blue 30..80 on both axes. (40, 40) lies in both, while the other two
    // probes lie in one box each and prove that both were drawn.
    EXPECT_EQ(shot.GetPixel(40, 40), c.overlap);
    EXPECT_EQ(shot.GetPixel(10, 10), kRed);
    EXPECT_EQ(shot.GetPixel(70, 70), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZOrderRender,
                         ::testing::Values(ZCase{"SameZTreeOrder", 0, 0, kBlue},
                                           ZCase{"FirstHigher", 1, 0, kRed},
                                           ZCase{"SecondHigher", -1, 0, kBlue},
                                           ZCase{"NegativeBelow", 0, -1, kRed}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
