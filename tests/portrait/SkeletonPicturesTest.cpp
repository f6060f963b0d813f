/*
 * Checks that pictures described in a JSON manifest are drawn from skeleton layers and written to
 * disk. Each test writes a small manifest into a temporary folder, passes it to
 * SkeletonPictures::Write with that folder as the output root, and then looks either at the file
 * produced or at the error thrown.
 */
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/engine/core/TempDir.h"
#include "tools/portrait/SkeletonPictures.h"

namespace {

constexpr const char* kDataRoot = LD_BINARY_DIR "/data";

// Pictures written into a scratch data folder, so the build's data stays as the build made it.
class SkeletonPicturesTest : public testing::Test {
protected:
    // Wraps the given entries in the "pictures" array. The file name is fixed, so each call
    // replaces the previous manifest. The temporary stream closes at the end of its statement, so
    // the text is on disk before the path is returned.
    std::string Manifest(const std::string& pictures) {
        const std::string path = folder.File("pictures.json");
        std::ofstream(path) << R"({"pictures": [)" << pictures << "]}";
        return path;
    }

    engine::TempDir folder;
    // Must stay above portrait, which takes this folder's path when it is constructed.
    engine::TempDir userDir;
    portrait::ScenePortrait portrait{kDataRoot, userDir.Path().string()};
};

TEST_F(SkeletonPicturesTest, DrawsEachPictureAtItsSizeFromItsLayers) {
    // A 40 by 30 picture with one layer placed at (20, 30), the middle of the bottom edge.
    const std::string manifest = Manifest(R"(
        {"path": "Out/Tomb.png", "size": [40, 30], "layers": [
          {"skeleton": "Assets/Skeleton/Prop/Tombstone/Tombstone.json", "skins": ["Tombstone"],
           "at": [20, 30], "scale": 0.4}]})");
    const auto written = portrait::SkeletonPictures::Write(portrait, manifest, folder.Path());
    // The returned paths are those of the manifest, relative to the output folder, so the file
    // itself is opened through folder.File.
    ASSERT_EQ(written, (std::vector<std::string>{"Out/Tomb.png"}));
    portrait::SurfacePtr picture(IMG_Load(folder.File("Out/Tomb.png").c_str()), &SDL_FreeSurface);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 40);
    EXPECT_EQ(picture->h, 30);
}

TEST_F(SkeletonPicturesTest, AMissingSkinOrSkeletonIsNamed) {
    // The first layer asks a skeleton for a skin it lacks, the second names a skeleton that does
    // not exist. Each is paired with the word the error must contain; std::pair turns the literals
    // into pointers, so both entries have the same type despite their different lengths.
    for (const auto& [layer, fragment] :
         {std::pair{R"({"skeleton": "Assets/Skeleton/Prop/Sun/Sun.json", "skins": ["Moon"]})", "Moon"},
          std::pair{R"({"skeleton": "Assets/Skeleton/Nothing.json", "skins": ["Sun"]})", "Nothing"}}) {
        const std::string manifest =
            Manifest(std::string(R"({"path": "Out/Bad.png", "size": [8, 8], "layers": [)") + layer + "]}");
        try {
            portrait::SkeletonPictures::Write(portrait, manifest, folder.Path());
            // ADD_FAILURE records the failure without leaving the test, so the second layer is
            // still tried.
            ADD_FAILURE() << "drew " << layer;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // The message must name the picture as well as the missing item, so a bad entry can be
            // found in a long manifest.
            EXPECT_NE(message.find("Out/Bad.png"), std::string::npos) << message;
            EXPECT_NE(message.find(fragment), std::string::npos) << message;
        }
    }
}

}  // namespace
