/*
 * Builds textures from hand-made entries and checks single pixels on both sides of each boundary,
 * so a pattern that is off by one pixel fails. Entry fills in what the kinds share and each test
 * adds its own kind's fields before calling Build. The text tests measure strokes or match error
 * messages instead, since exact glyph positions depend on the font.
 */
#include "tools/texturegen/TextureBuilder.h"

#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace texturegen {
namespace {

// The text tests draw with this face, and the stem counts below hold for its stroke widths.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using Rgba = std::array<int, 4>;

// Reads four bytes in R, G, B, A memory order. Rows are stepped by pitch, which is in bytes and
// may exceed width times 4. The position is not checked, so it must lie inside the surface.
Rgba PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Dereferences the parse result without a check, so pass only well-formed colour literals.
engine::Color Hex(const char* hex) {
    return *engine::Color::FromHex(hex);
}

TextureEntry Entry(std::string path, TextureKind kind, engine::Vector2i size,
                   std::vector<engine::Color> colors) {
    TextureEntry entry;
    entry.path = std::move(path);
    entry.kind = kind;
    entry.size = size;
    entry.colors = std::move(colors);
    return entry;
}

class TextureBuilderTest : public testing::Test {
protected:
    // The fixture's builder is constructed before this runs and destroyed after TearDown, so its
    // constructor and destructor run outside the span in which SDL_ttf is started here.
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    TextureBuilder builder{kFont};
};

TEST_F(TextureBuilderTest, CheckerAlternatesFromTheFirstColourTopLeft) {
    TextureEntry checker =
        Entry("Checker.png", TextureKind::Checker, {64, 64}, {Hex("#ff00ff"), Hex("#00ff00")});
    // Column plus row decides the colour: (8, 0) is column 1, row 0, an odd sum and so green,
    // while (63, 63) is 7 + 7 = 14, even and so magenta.
    checker.cell = {8, 8};
    SurfacePtr surface = builder.Build(checker);
    const Rgba magenta{255, 0, 255, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(PixelAt(*surface, 0, 0), magenta);
    EXPECT_EQ(PixelAt(*surface, 7, 7), magenta);
    EXPECT_EQ(PixelAt(*surface, 8, 0), green);
    EXPECT_EQ(PixelAt(*surface, 0, 8), green);
    EXPECT_EQ(PixelAt(*surface, 8, 8), magenta);
    EXPECT_EQ(PixelAt(*surface, 63, 63), magenta);
    EXPECT_EQ(PixelAt(*surface, 63, 0), green);
}

TEST_F(TextureBuilderTest, LawnCellsStartAtTheOriginInsideTheSurround) {
    TextureEntry lawn = Entry("Lawn.png", TextureKind::Lawn, {1400, 600},
                              {Hex("#000010"), Hex("#00a000"), Hex("#008000")});
    // The first colour is the surround and the other two alternate over the cells. The grid ends
    // before x = 256 + 9 * 80 = 976 and y = 80 + 5 * 95 = 555, so 975 and 554 are the last pixels
    // inside.
    lawn.cell = {80, 95};
    lawn.origin = {256, 80};
    lawn.grid = {9, 5};
    SurfacePtr surface = builder.Build(lawn);
    const Rgba surround{0, 0, 16, 255}, first{0, 160, 0, 255}, second{0, 128, 0, 255};
    EXPECT_EQ(PixelAt(*surface, 255, 80), surround);
    EXPECT_EQ(PixelAt(*surface, 256, 79), surround);
    EXPECT_EQ(PixelAt(*surface, 256, 80), first);
    EXPECT_EQ(PixelAt(*surface, 336, 80), second);
    EXPECT_EQ(PixelAt(*surface, 256, 175), second);
    EXPECT_EQ(PixelAt(*surface, 975, 554), first);  // cell (8, 4), the last one
    EXPECT_EQ(PixelAt(*surface, 976, 554), surround);
    EXPECT_EQ(PixelAt(*surface, 975, 555), surround);
}

TEST_F(TextureBuilderTest, ButtonHasOutlineLightTopLeftDarkBottomRightAndPlainFace) {
    TextureEntry button = Entry("Button.png", TextureKind::Button, {40, 20},
                                {Hex("#505050"), Hex("#e0e0e0"), Hex("#202020"), Hex("#000000")});
    // The colours are face, light edge, dark edge and outline, in that order. The outline takes
    // the outermost pixel, so the edges are probed one pixel further in, at 1 on the top and left
    // and at 18 and 38 on the bottom and right.
    button.border = 2;
    SurfacePtr surface = builder.Build(button);
    EXPECT_EQ(PixelAt(*surface, 0, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*surface, 39, 19), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*surface, 10, 1), (Rgba{224, 224, 224, 255}));
    EXPECT_EQ(PixelAt(*surface, 1, 10), (Rgba{224, 224, 224, 255}));
    EXPECT_EQ(PixelAt(*surface, 10, 18), (Rgba{32, 32, 32, 255}));
    EXPECT_EQ(PixelAt(*surface, 38, 10), (Rgba{32, 32, 32, 255}));
    EXPECT_EQ(PixelAt(*surface, 20, 10), (Rgba{80, 80, 80, 255}));
}

TEST_F(TextureBuilderTest, TextIsDrawnInTheMiddleOnAClearPicture) {
    TextureEntry text =
        Entry("Title.png", TextureKind::Text, {200, 60}, {Hex("#ffffff"), Hex("#000000")});
    text.label = "IIIIII";
    text.fontSize = 40;
    text.border = 2;
    SurfacePtr surface = builder.Build(text);
    // Only alpha is compared, as the colour of a fully clear pixel cannot be seen.
    EXPECT_EQ(PixelAt(*surface, 0, 0)[3], 0);
    EXPECT_EQ(PixelAt(*surface, 199, 59)[3], 0);
    int opaqueWhite = 0, opaqueBlack = 0;
    // Scans the middle row, which crosses the upright of each of the six letters. Exact matches
    // leave out the blended edge pixels, so six white and twice six black are lower limits.
    for (int x = 0; x < 200; ++x) {
        Rgba pixel = PixelAt(*surface, x, 30);
        if (pixel == Rgba{255, 255, 255, 255})
            ++opaqueWhite;
        if (pixel == Rgba{0, 0, 0, 255})
            ++opaqueBlack;
    }
    EXPECT_GE(opaqueWhite, 6);   // every letter has a solid stem
    EXPECT_GE(opaqueBlack, 12);  // and outline on both sides
}

TEST_F(TextureBuilderTest, TextErrorsNameTheTexture) {
    TextureEntry tooBig = Entry("A/Big.png", TextureKind::Text, {20, 20}, {Hex("#ffffff")});
    tooBig.label = "Much too long";
    tooBig.fontSize = 30;
    EXPECT_THAT([&] { builder.Build(tooBig); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("A/Big.png: the text \"Much too long\" needs")));

    // The copy keeps its path, so the message must still name A/Big.png. The larger size gives the
    // text room, leaving the font as the thing to complain about.
    TextureEntry small = tooBig;
    small.size = {400, 60};
    EXPECT_THAT([&] { TextureBuilder("/no/such/font.ttf").Build(small); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("A/Big.png: cannot open the font /no/such/font.ttf")));
}

}  // namespace
}  // namespace texturegen
