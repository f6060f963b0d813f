/*
 * Runs the built contact sheet program and checks the picture it writes. The expected cell count
 * comes from the same packet files and spawn list in the build's data folder, and the size and
 * cells come from ContactSheet's own layout functions. Each cell is then searched for pixels that
 * differ from its background.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/engine/core/TempDir.h"
#include "tools/portrait/ContactSheet.h"
#include "tools/portrait/PacketPictures.h"

namespace {

// LD_BINARY_DIR is a string literal supplied by the build, joined to the path at compile time;
// data and program must be built before this test runs.
constexpr const char* kDataRoot = LD_BINARY_DIR "/data";
constexpr const char* kProgram = LD_BINARY_DIR "/tools/portrait/contactsheet";

// The number of entries in the list's top-level array, which is the number of zombie cells
// expected.
std::size_t SpawnListSize() {
    std::ifstream file(std::filesystem::path(kDataRoot) / portrait::ContactSheet::kSpawnList);
    return nlohmann::json::parse(file).size();
}

// Whether a cell holds anything but the plain paper its corner shows.
bool Painted(SDL_Surface& sheet, const SDL_Rect& cell) {
    // Reads four bytes per pixel, so the surface must be in a 32-bit format. Rows are found by
    // pitch, since a row may be longer than its pixels.
    auto pixel = [&](int x, int y) {
        Uint32 value = 0;
        SDL_memcpy(&value, static_cast<const Uint8*>(sheet.pixels) + y * sheet.pitch + x * 4, 4);
        return value;
    };
    const Uint32 paper = pixel(cell.x + 4, cell.y + 4);
    int painted = 0;
    // Only the picture's height is scanned, so whatever lies below it in a cell cannot make an
    // empty picture count as painted.
    for (int y = cell.y; y < cell.y + portrait::ContactSheet::kPictureHeight; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x)
            painted += pixel(x, y) != paper ? 1 : 0;
    }
    // More than 200 differing pixels are required, so a few stray ones do not pass for a picture.
    return painted > 200;
}

TEST(ContactSheetTest, TheToolDrawsOneCellWithAPictureForEveryPlantZombieAndPacket) {
    engine::TempDir folder;
    const std::string sheetFile = folder.File("sheet.png");
    ASSERT_EQ(std::system((std::string(kProgram) + " " + sheetFile + " " + kDataRoot).c_str()), 0);
    portrait::SurfacePtr sheet(IMG_Load(sheetFile.c_str()), &SDL_FreeSurface);
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    // Converts to RGBA32 because the loaded PNG may have another pixel size, which Painted could
    // not read.
    portrait::SurfacePtr rgba(SDL_ConvertSurfaceFormat(sheet.get(), SDL_PIXELFORMAT_RGBA32, 0),
                              &SDL_FreeSurface);

    const std::size_t packets = portrait::PacketPictures::PacketFiles(kDataRoot).size();
    // Three groups in the sheet's order: plants, zombies, packets. With 20 packets and 5 zombies
    // that makes 45 cells.
    const std::vector<std::size_t> counts{packets, SpawnListSize(), packets};
    const engine::Vector2i size = portrait::ContactSheet::SheetSize(counts);
    EXPECT_EQ(rgba->w, size.x);
    EXPECT_EQ(rgba->h, size.y);
    const std::vector<SDL_Rect> cells = portrait::ContactSheet::Cells(counts);
    ASSERT_EQ(cells.size(), 2 * packets + SpawnListSize());
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_TRUE(Painted(*rgba, cells[i])) << "cell " << i << " is empty";
}

}  // namespace
