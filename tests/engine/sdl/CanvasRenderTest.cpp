/*
 * Draws shapes, textures and text through SdlCanvas into an off-screen Screenshot and compares
 * single pixels with exact or nearly exact colours. The fixture clears the canvas to opaque black
 * before a test body runs, so black at a point means that nothing visible was drawn there. Probes
 * sit on both sides of an edge, which pins down where a shape starts and stops. The last two tests
 * build their own canvases, because they need a missing font or several renderers.
 */
#include <algorithm>
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "engine/sdl/Screenshot.h"
#include "tests/engine/sdl/RenderTestSupport.h"

namespace engine {
namespace {

constexpr Color kRedColor(1.0f, 0.0f, 0.0f);
constexpr Color kGreenColor(0.0f, 1.0f, 0.0f);
constexpr Color kBlueColor(0.0f, 0.0f, 1.0f);
constexpr Color kWhiteColor(1.0f, 1.0f, 1.0f);
const Rect2 kWholeCanvas{0.0f, 0.0f, 1050.0f, 600.0f};

// gtest builds a new fixture object for each test, so open clips, cached texts and pixels do not
// carry over from one test to the next.
class CanvasRender : public ::testing::Test {
protected:
    void SetUp() override { canvas().BeginFrame(Color(0.0f, 0.0f, 0.0f)); }
    SdlCanvas& canvas() { return shot.GetCanvas(); }
    // A point outside the picture reads as zero in alpha too, so it does not equal kBlack.
    SDL_Color At(int x, int y) { return shot.GetPixel(x, y); }

    Screenshot shot;
};

TEST_F(CanvasRender, FilledRectCoversItsPixelsOnly) {
    canvas().DrawRect({10.0f, 10.0f, 50.0f, 50.0f}, kRedColor, true, 0.0f);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(59, 59), kRed);
    EXPECT_EQ(At(60, 35), kBlack);
    EXPECT_EQ(At(9, 35), kBlack);
}

TEST_F(CanvasRender, OutlineLiesInsideTheRect) {
    // The 3 pixel border is taken from the inside: columns 100 to 102 on the left and 147 to 149
    // on the right, since 150 - 3 = 147. Rows 10 to 12 and 57 to 59 follow the same way.
    canvas().DrawRect({100.0f, 10.0f, 50.0f, 50.0f}, kGreenColor, false, 3.0f);
    EXPECT_EQ(At(100, 35), kGreen);
    EXPECT_EQ(At(102, 35), kGreen);
    EXPECT_EQ(At(103, 35), kBlack);
    EXPECT_EQ(At(147, 35), kGreen);
    EXPECT_EQ(At(125, 11), kGreen);
    EXPECT_EQ(At(125, 58), kGreen);
    EXPECT_EQ(At(125, 35), kBlack);
    EXPECT_EQ(At(99, 35), kBlack);
}

TEST_F(CanvasRender, OutlineThickerThanTheRectFillsItOnce) {
    // Bars 5 thick would overlap in a 2 by 2 rect. One half-transparent blend over black gives
    // about 255 * 0.5 = 128; a second on the same pixel would give about 191, far outside the
    // tolerance of 2.
    canvas().DrawRect({300.0f, 300.0f, 2.0f, 2.0f}, kRedColor.WithAlpha(0.5f), false, 5.0f);
    canvas().DrawRect({310.0f, 300.0f, -4.0f, 2.0f}, kRedColor, false, 1.0f);
    EXPECT_TRUE(Near(At(300, 300), {128, 0, 0, 255}, 2)) << "blended once, not per bar";
    EXPECT_TRUE(Near(At(301, 301), {128, 0, 0, 255}, 2));
    EXPECT_EQ(At(302, 300), kBlack);
    EXPECT_EQ(At(308, 300), kBlack) << "a negative size draws nothing";
}

TEST_F(CanvasRender, WideLineIsAQuadAroundTheSegment) {
    // Half the width falls on either side of the segment: width 4 at y 100 covers rows 98 to 101,
    // and width 6 at x 400 covers columns 397 to 402.
    canvas().DrawLine({200.0f, 100.0f}, {300.0f, 100.0f}, kWhiteColor, 4.0f);
    canvas().DrawLine({400.0f, 100.0f}, {400.0f, 200.0f}, kRedColor, 6.0f);
    EXPECT_EQ(At(250, 98), kWhite);
    EXPECT_EQ(At(250, 101), kWhite);
    EXPECT_EQ(At(250, 103), kBlack);
    EXPECT_EQ(At(250, 95), kBlack);
    EXPECT_EQ(At(198, 100), kBlack);
    EXPECT_EQ(At(398, 150), kRed);
    EXPECT_EQ(At(401, 150), kRed);
    EXPECT_EQ(At(404, 150), kBlack);
}

TEST_F(CanvasRender, CircleFillsItsRadius) {
    canvas().DrawCircle({400.0f, 300.0f}, 30.0f, kBlueColor);
    EXPECT_EQ(At(400, 300), kBlue);
    EXPECT_EQ(At(427, 300), kBlue);
    EXPECT_EQ(At(400, 273), kBlue);
    EXPECT_EQ(At(400, 332), kBlack);
    // 23 across and 23 down is about 32.5 from the centre, beyond the radius of 30 but inside the
    // bounding square, so a filled square would fail here.
    EXPECT_EQ(At(423, 323), kBlack);
}

TEST_F(CanvasRender, AlphaBlendsOverWhatIsThere) {
    canvas().DrawRect({0.0f, 0.0f, 20.0f, 20.0f}, kWhiteColor, true, 0.0f);
    canvas().DrawRect({0.0f, 0.0f, 20.0f, 20.0f}, kRedColor.WithAlpha(0.5f), true, 0.0f);
    // Green and blue keep half of the white below, about 127, while red stays full.
    EXPECT_TRUE(Near(At(10, 10), {255, 127, 127, 255}, 2));
}

TEST_F(CanvasRender, TrianglesWithAndWithoutIndices) {
    const Color red = kRedColor;
    const std::array<Vertex, 3> triangle = {Vertex{{500.0f, 100.0f}, red, {}},
                                            Vertex{{600.0f, 100.0f}, red, {}},
                                            Vertex{{500.0f, 200.0f}, red, {}}};
    canvas().DrawTriangles(nullptr, triangle, {});
    const std::array<Vertex, 4> quad = {
        Vertex{{700.0f, 100.0f}, kGreenColor, {}}, Vertex{{760.0f, 100.0f}, kGreenColor, {}},
        Vertex{{760.0f, 160.0f}, kGreenColor, {}}, Vertex{{700.0f, 160.0f}, kGreenColor, {}}};
    // Two triangles share the diagonal from corner 0 to corner 2. (755, 105) lies in the first and
    // (705, 155) in the second, so both halves are probed.
    const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    canvas().DrawTriangles(nullptr, quad, indices);
    EXPECT_EQ(At(510, 110), kRed);
    // Inside the bounding box but past the slanted side: the offsets add up to 90 + 90 = 180,
    // while points of the triangle reach at most 100.
    EXPECT_EQ(At(590, 190), kBlack);
    EXPECT_EQ(At(705, 155), kGreen);
    EXPECT_EQ(At(755, 105), kGreen);
}

// The two colours are expected in the middle of opposite quarters of the drawn square. That is
// enough to tell the four flips apart, because each quadrant has its own colour.
struct TextureRectCase {
    const char* name;
    Rect2 source;
    bool flipH;
    bool flipV;
    SDL_Color topLeft;
    SDL_Color bottomRight;
};

// gtest finds this by argument-dependent lookup and prints the case name instead of raw bytes.
void PrintTo(const TextureRectCase& c, std::ostream* out) {
    *out << c.name;
}

class TextureRectRender : public CanvasRender,
                          public ::testing::WithParamInterface<TextureRectCase> {};

TEST_P(TextureRectRender, CopiesSourceFlippedAsAsked) {
    const TextureRectCase& c = GetParam();
    auto texture = MakeQuadrantTexture(40);
    canvas().DrawTextureRect(*texture, c.source, {600.0f, 300.0f, 40.0f, 40.0f}, Color(), c.flipH,
                             c.flipV);
    EXPECT_EQ(At(610, 310), c.topLeft);
    EXPECT_EQ(At(630, 330), c.bottomRight);
    EXPECT_EQ(At(641, 320), kBlack);
}

// The last case takes only the white quadrant and stretches it from 20 by 20 to 40 by 40, hence
// white at both probes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureRectRender,
    ::testing::Values(TextureRectCase{"Plain", {0, 0, 40, 40}, false, false, kRed, kWhite},
                      TextureRectCase{"FlipH", {0, 0, 40, 40}, true, false, kGreen, kBlue},
                      TextureRectCase{"FlipV", {0, 0, 40, 40}, false, true, kBlue, kGreen},
                      TextureRectCase{"FlipBoth", {0, 0, 40, 40}, true, true, kWhite, kRed},
                      TextureRectCase{
                          "SourceStretched", {20, 20, 20, 20}, false, false, kWhite, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasRender, ClipsNestByIntersection) {
    canvas().PushClip({0.0f, 0.0f, 100.0f, 100.0f});
    canvas().PushClip({50.0f, 50.0f, 100.0f, 100.0f});
    // Only the square from 50 to 100 lies in both clips, so filling the whole canvas leaves green
    // there alone.
    canvas().DrawRect(kWholeCanvas, kGreenColor, true, 0.0f);
    canvas().PopClip();
    canvas().DrawRect({0.0f, 0.0f, 40.0f, 40.0f}, kBlueColor, true, 0.0f);
    canvas().DrawRect({0.0f, 0.0f, 300.0f, 30.0f}, kBlueColor, true, 0.0f);
    canvas().PopClip();
    canvas().DrawRect({200.0f, 200.0f, 10.0f, 10.0f}, kRedColor, true, 0.0f);

    EXPECT_EQ(At(75, 75), kGreen);
    EXPECT_EQ(At(99, 99), kGreen);
    EXPECT_EQ(At(125, 125), kBlack) << "outside the outer clip";
    EXPECT_EQ(At(45, 45), kBlack) << "outside the inner clip";
    EXPECT_EQ(At(20, 20), kBlue) << "the outer clip is back after the inner pop";
    EXPECT_EQ(At(150, 10), kBlack);
    EXPECT_EQ(At(205, 205), kRed) << "no clip after the last pop";
}

TEST_F(CanvasRender, DisjointClipsDrawNothing) {
    canvas().PushClip({0.0f, 0.0f, 50.0f, 50.0f});
    // The empty intersection must still count as a clip. Taken as "no clip", it would let the fill
    // below turn both probes red.
    canvas().PushClip({100.0f, 100.0f, 50.0f, 50.0f});
    canvas().DrawRect(kWholeCanvas, kRedColor, true, 0.0f);
    canvas().DrawCircle({25.0f, 25.0f}, 20.0f, kRedColor);
    canvas().PopClip();
    canvas().PopClip();
    canvas().PopClip();  // one pop too many is ignored
    EXPECT_EQ(At(25, 25), kBlack);
    EXPECT_EQ(At(125, 125), kBlack);
}

TEST_F(CanvasRender, BeginFrameClearsAndDropsOpenClips) {
    canvas().PushClip({0.0f, 0.0f, 10.0f, 10.0f});
    // The clear has to reach the whole picture although a 10 by 10 clip is open: (300, 300) lies
    // outside it. The rect at 500 then shows that the clip no longer holds for later drawing.
    canvas().BeginFrame(Color(0.0f, 0.0f, 1.0f));
    canvas().DrawRect({500.0f, 500.0f, 10.0f, 10.0f}, kRedColor, true, 0.0f);
    EXPECT_EQ(At(300, 300), kBlue);
    EXPECT_EQ(At(505, 505), kRed);
}

// A texture of another back end cannot be drawn here; it must be skipped, not crash.
class ForeignTexture : public Texture {
public:
    ForeignTexture() : Texture("foreign", {8, 8}) {}
};

TEST_F(CanvasRender, ForeignTextureIsSkipped) {
    ForeignTexture foreign;
    const std::array<Vertex, 3> triangle = {Vertex{{0.0f, 0.0f}, kWhiteColor, {0.0f, 0.0f}},
                                            Vertex{{50.0f, 0.0f}, kWhiteColor, {1.0f, 0.0f}},
                                            Vertex{{0.0f, 50.0f}, kWhiteColor, {0.0f, 1.0f}}};
    // Either of the two calls would cover (5, 5) if it drew, so one black probe checks both.
    canvas().DrawTriangles(&foreign, triangle, {});
    canvas().DrawTextureRect(foreign, {0, 0, 8, 8}, {0, 0, 50, 50}, Color(), false, false);
    EXPECT_EQ(At(5, 5), kBlack);
}

TEST_F(CanvasRender, TextDrawsInItsColourInsideItsMeasuredBox) {
    const Vector2 size = canvas().MeasureText("Lane", 32);
    ASSERT_GT(size.x, 20.0f);
    EXPECT_GE(size.y, 32.0f);
    canvas().DrawText("Lane", {100.0f, 400.0f}, 32, kRedColor);

    int red = 0, other = 0;
    for (int y = 390; y < 400 + static_cast<int>(size.y) + 10; ++y) {
        for (int x = 90; x < 100 + static_cast<int>(size.x) + 10; ++x) {
            const SDL_Color c = At(x, y);
            const bool inside = x >= 100 && y >= 400 && x < 100 + size.x && y < 400 + size.y;
            // An inside pixel adds 1 and an outside one 1000, so a single strong red pixel outside
            // the box breaks the limit below. Softer edge pixels, with red at 200 or less, are not
            // counted.
            if (c.r > 200 && c.g == 0 && c.b == 0)
                red += inside ? 1 : 1000;
            if (c.g != 0 || c.b != 0)
                ++other;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_LT(red, 1000) << "text outside its measured box";
    EXPECT_EQ(other, 0);
}

TEST_F(CanvasRender, MeasureGrowsWithTextAndSize) {
    EXPECT_LT(canvas().MeasureText("Lane", 24).x, canvas().MeasureText("Lane Defence", 24).x);
    EXPECT_LT(canvas().MeasureText("Lane", 24).y, canvas().MeasureText("Lane", 48).y);
    const Vector2 empty = canvas().MeasureText("", 24);
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_GT(empty.y, 0.0f);
    EXPECT_EQ(canvas().MeasureText("Lane", 0), Vector2());
}

TEST_F(CanvasRender, TextTexturesAreCachedPerTextAndSizeAndDroppedWhenIdle) {
    canvas().DrawText("Sun", {0.0f, 0.0f}, 20, kWhiteColor);
    canvas().DrawText("Sun", {0.0f, 40.0f}, 20, kRedColor);
    canvas().MeasureText("Sun", 20);
    // Colour is not part of the key and measuring adds no entry of its own, so the three calls
    // leave one text.
    EXPECT_EQ(canvas().GetCachedTextCount(), 1u);
    canvas().DrawText("Sun", {0.0f, 80.0f}, 30, kWhiteColor);
    canvas().DrawText("Moon", {0.0f, 80.0f}, 30, kWhiteColor);
    EXPECT_EQ(canvas().GetCachedTextCount(), 3u);

    // "Sun" goes unused in both sizes for one frame more than kTextIdleFrames and is dropped,
    // while drawing "Moon" in each round keeps its entry in use.
    for (std::uint64_t i = 0; i < SdlCanvas::kTextIdleFrames + 1; ++i) {
        canvas().BeginFrame(Color());
        canvas().DrawText("Moon", {0.0f, 0.0f}, 30, kWhiteColor);
    }
    EXPECT_EQ(canvas().GetCachedTextCount(), 1u) << "only the text drawn every frame stays";
}

TEST(CanvasRenderFonts, MissingFontDrawsNoTextAndSaysSoOnce) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    SdlCanvas canvas(renderer, "/no/such/font.ttf");
    ::testing::internal::CaptureStderr();
    // The capture begins after the constructor, so the message has to come from the first use of
    // text. The two measurements that follow use another call and another size, and must not add a
    // second line.
    canvas.DrawText("Lane", {0.0f, 0.0f}, 20, Color());
    EXPECT_EQ(canvas.MeasureText("Lane", 20), Vector2());
    EXPECT_EQ(canvas.MeasureText("Lane", 30), Vector2());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.starts_with("cannot open font '/no/such/font.ttf': ")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(CanvasRenderTextures, OneTextureDrawsOnManyRenderersInAnyLifetimeOrder) {
    auto texture = MakeQuadrantTexture(40);
    auto first = std::make_unique<Screenshot>();
    first->GetCanvas().DrawTextureRect(*texture, {0, 0, 40, 40}, {0, 0, 40, 40}, Color(), false,
                                       false);
    EXPECT_EQ(first->GetPixel(5, 5), kRed);
    first.reset();  // its renderer takes its copy of the texture with it

    // A new renderer may reuse the old one's address; it must still get its own copy.
    Screenshot second;
    second.GetCanvas().DrawTextureRect(*texture, {0, 0, 40, 40}, {0, 0, 40, 40}, Color(), true,
                                       false);
    EXPECT_EQ(second.GetPixel(5, 5), kGreen);
    Screenshot third;
    third.GetCanvas().DrawTextureRect(*texture, {0, 0, 40, 40}, {0, 0, 40, 40}, Color(), false,
                                      true);
    EXPECT_EQ(third.GetPixel(5, 5), kBlue);
    texture.reset();  // frees the copies of the live renderers
    // Pixels already drawn outlive the texture. Here the renderers are destroyed after the
    // texture, the reverse of the order used with the first one.
    EXPECT_EQ(second.GetPixel(5, 5), kGreen);
}

}  // namespace
}  // namespace engine
