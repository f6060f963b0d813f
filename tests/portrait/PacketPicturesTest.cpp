/*
 * Checks the packet pictures that the build produced and the renderer behind them. The first test
 * reads each packet's picture file and requires that no two have the same bytes. The others render
 * scenes directly through ScenePortrait, comparing two plants pixel by pixel and asking for a
 * scene that does not exist.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/Config/PacketConfig/PacketConfig.h"
#include "tests/engine/core/TempDir.h"
#include "tools/portrait/PacketPictures.h"

namespace {

constexpr const char* kDataRoot = LD_BINARY_DIR "/data";

// Binary mode keeps the bytes unchanged on each platform. A file that cannot be opened gives an
// empty string, which the caller treats as a missing picture.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Counts pixels that are not fully transparent. Alpha is read as the fourth byte, so the surface
// must be in RGBA byte order.
int PaintedPixels(SDL_Surface& picture) {
    int painted = 0;
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
        for (int x = 0; x < picture.w; ++x)
            painted += row[x * 4 + 3] > 0 ? 1 : 0;
    }
    return painted;
}

class PacketPicturesTest : public testing::Test {
protected:
    // Declared before portrait because members are built in order: the folder must exist when its
    // path is passed on, and it is removed only after portrait is destroyed.
    engine::TempDir userDir;
    portrait::ScenePortrait portrait{kDataRoot, userDir.Path().string()};
};

TEST_F(PacketPicturesTest, TheBuildDrewOnePictureOfItsOwnForEveryPacketFile) {
    const std::vector<std::string> files = portrait::PacketPictures::PacketFiles(kDataRoot);
    // Without a minimum, an empty file list would skip the loop and pass.
    ASSERT_GE(files.size(), 20u);
    std::map<std::string, std::string> byBytes;
    for (const std::string& file : files) {
        auto packet = portrait.Services().Resources().Load<PacketConfig>(file);
        ASSERT_NE(packet, nullptr) << file;
        ASSERT_FALSE(packet->characterTexture.empty()) << file;
        const std::string bytes = Bytes(std::filesystem::path(kDataRoot) / packet->characterTexture);
        ASSERT_FALSE(bytes.empty()) << file << ": no picture at " << packet->characterTexture;
        // The map is keyed by content, so emplace refuses a picture already seen and returns the
        // earlier entry; the message can then name both packets.
        const auto [same, fresh] = byBytes.emplace(bytes, file);
        EXPECT_TRUE(fresh) << file << " looks exactly like " << same->second;
    }
}

TEST_F(PacketPicturesTest, TwoKindsInTheirSetupPoseDrawDifferentPixels) {
    // Both plants are drawn at the same size and ground point, so pixels at the same position can
    // be compared.
    const engine::Vector2i size = portrait::PacketPictures::kSize;
    const engine::Vector2 ground = portrait::PacketPictures::kGround;
    portrait::SurfacePtr pea =
        portrait.Render("Prefab/Character/Plant/Normal/PeaShooter/PeaShooter", size, ground, 1.0f);
    portrait::SurfacePtr snow =
        portrait.Render("Prefab/Character/Plant/Normal/SnowPea/SnowPea", size, ground, 1.0f);
    // At least a tenth of the picture must be painted: for 100 by 100 pixels, more than 1000. Two
    // blank pictures would fail here.
    EXPECT_GT(PaintedPixels(*pea), size.x * size.y / 10);
    EXPECT_GT(PaintedPixels(*snow), size.x * size.y / 10);
    int different = 0;
    for (int y = 0; y < size.y; ++y) {
        const auto* a = static_cast<const std::uint8_t*>(pea->pixels) + y * pea->pitch;
        const auto* b = static_cast<const std::uint8_t*>(snow->pixels) + y * snow->pitch;
        // Steps by whole pixels of four bytes, so a pixel counts once however many of its channels
        // differ.
        for (int x = 0; x < size.x * 4; x += 4)
            different += std::equal(a + x, a + x + 4, b + x) ? 0 : 1;
    }
    EXPECT_GT(different, size.x * size.y / 20);
}

TEST_F(PacketPicturesTest, AnUnknownSceneIsRefusedByName) {
    try {
        portrait.Render("Prefab/Character/Plant/Normal/Nothing/Nothing", {8, 8}, {4, 4}, 1.0f);
        // Reached only if Render returns normally, so an unknown scene that is drawn without
        // complaint fails the test.
        FAIL() << "drew an unknown scene";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Nothing"), std::string::npos);
    }
}

}  // namespace
