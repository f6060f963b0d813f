#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/portrait/ScenePortrait.h"

namespace portrait {

// Every seed packet's plant picture: the packet's character, as its scene builds it, drawn in
// its setup pose into the packet's `characterTexture`. The lawn shows the same picture at the
// pointer and as the ghost on a cell, centred kGhostLift px above the cell's ground point, so
// the plant stands on the ground point here too.
class PacketPictures {
public:
    static constexpr const char* kPacketFolder = "Assets/Config/Packet";
    static constexpr engine::Vector2i kSize{80, 80};
    static constexpr engine::Vector2 kGround{40.0f, 70.0f};

    // The packet files under the data root's packet folder, as data paths, sorted.
    static std::vector<std::string> PacketFiles(const std::filesystem::path& dataRoot);

    // Writes one picture per packet file into the data root; throws std::runtime_error naming
    // the packet when one cannot be made. Returns the pictures' data paths.
    static std::vector<std::string> Write(ScenePortrait& portrait,
                                          const std::filesystem::path& dataRoot);
};

}  // namespace portrait
