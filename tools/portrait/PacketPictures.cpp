/*
 * Finds the packet files below the data root and renders each packet's character scene into the
 * texture file that the packet names. Write goes through the list from PacketFiles one by one and
 * stops at the first packet that fails, so pictures saved before it stay on disk.
 */
#include "tools/portrait/PacketPictures.h"

#include <algorithm>
#include <stdexcept>

#include "game/Config/PacketConfig/PacketConfig.h"

namespace portrait {

std::vector<std::string> PacketPictures::PacketFiles(const std::filesystem::path& dataRoot) {
    std::vector<std::string> files;
    const std::filesystem::path folder = dataRoot / kPacketFolder;
    // A missing folder means no packets; the directory iterator would throw on it.
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Paths are made relative to the data root with forward slashes on every platform. The
        // extension must match in case too.
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().lexically_relative(dataRoot).generic_string());
    }
    // Directory order is unspecified, so sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> PacketPictures::Write(ScenePortrait& portrait,
                                               const std::filesystem::path& dataRoot) {
    std::vector<std::string> pictures;
    for (const std::string& file : PacketFiles(dataRoot)) {
        auto packet = portrait.Services().Resources().Load<PacketConfig>(file);
        if (!packet)
            throw std::runtime_error(file + ": " + portrait.Services().Resources().LastError());
        if (packet->characterTexture.empty())
            throw std::runtime_error(file + ": names no characterTexture for its picture");
        // Rendering and saving errors get the packet's file name added here. The two checks above
        // already include it, so they stay outside the try.
        try {
            SurfacePtr picture = portrait.Render(packet->characterScene, kSize, kGround, 1.0f);
            ScenePortrait::SavePng(*picture, (dataRoot / packet->characterTexture).string());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file + ": " + error.what());
        }
        pictures.push_back(packet->characterTexture);
    }
    return pictures;
}

}  // namespace portrait
