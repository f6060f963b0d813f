#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/portrait/ScenePortrait.h"

namespace portrait {

// One picture of the whole cast for reviewing the art: every plant that has a packet, every
// zombie of the spawn list (each armoured kind wears its armour) and every packet, in a grid
// of cells with the kind's name under each. Kinds join it through their data alone.
class ContactSheet {
public:
    static constexpr const char* kSpawnList = "Assets/Config/Zombie/ZombieSpawnConfig.json";
    static constexpr int kColumns = 8;
    static constexpr engine::Vector2i kCell{130, 150};
    static constexpr int kPictureHeight = 128;
    static constexpr int kHeadingHeight = 30;

    struct Entry {
        std::string name;
        SurfacePtr picture;
    };
    struct Section {
        std::string title;
        std::vector<Entry> entries;
    };

    // Throws std::runtime_error naming what cannot be drawn.
    static std::vector<Section> Draw(ScenePortrait& portrait, const std::filesystem::path& dataRoot);
    // The sheet's layout for sections of `counts` entries: its size, and where each entry's
    // cell lands, section after section.
    static engine::Vector2i SheetSize(const std::vector<std::size_t>& counts);
    static std::vector<SDL_Rect> Cells(const std::vector<std::size_t>& counts);
    // Throws std::runtime_error when the font cannot be read.
    static SurfacePtr Compose(const std::vector<Section>& sections, const std::string& fontPath);

private:
    static Section Plants(ScenePortrait& portrait, const std::vector<std::string>& packets);
    static Section Zombies(ScenePortrait& portrait, const std::filesystem::path& dataRoot);
    static Section Packets(ScenePortrait& portrait, const std::vector<std::string>& packets);
    static int SectionHeight(std::size_t count);
    static std::vector<std::size_t> Counts(const std::vector<Section>& sections);
};

}  // namespace portrait
