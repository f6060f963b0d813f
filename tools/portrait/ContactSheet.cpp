/*
 * Works in two stages: Draw renders plants, zombies and packets into named pictures in three
 * sections, and Compose lays them out on one surface with headings and captions. The layout
 * depends only on the number of entries in each section. SheetSize and Cells both advance by
 * SectionHeight, so the surface is as tall as the cells need. Compose then walks the sections in
 * the order Cells used, taking one rectangle per entry.
 */
#include "tools/portrait/ContactSheet.h"

#include <SDL_ttf.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "tools/portrait/PacketPictures.h"

namespace portrait {

namespace {

// As wide as the cell but 128 of its 150 pixels high, which leaves 22 below for the name.
constexpr engine::Vector2i kPictureSize{ContactSheet::kCell.x, ContactSheet::kPictureHeight};
// Ground points are pixels within the picture: x = 65 is the middle of the 130 wide cell, and y =
// 112 leaves 16 pixels under the plant's ground.
constexpr engine::Vector2 kPlantGround{65.0f, 112.0f};
constexpr float kPlantScale = 1.4f;
constexpr engine::Vector2 kZombieGround{58.0f, 122.0f};
constexpr float kZombieScale = 0.66f;
constexpr engine::Vector2 kPacketCorner{25.0f, 8.0f};
constexpr float kPacketScale = 1.6f;
constexpr int kNameSize = 12;
constexpr int kHeadingSize = 18;
constexpr SDL_Color kInk{30, 30, 24, 255};
constexpr SDL_Color kPaper{232, 228, 216, 255};
constexpr SDL_Color kCellPaper{220, 216, 200, 255};

// Keeps what follows the last slash, so "a/b/Pea" gives "Pea". Without a slash, npos + 1 wraps
// round to 0 and the whole path is returned.
std::string KindName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// Turns a failed load into an exception with the file's name and the loader's last error, so
// callers can use the result without a null check.
std::shared_ptr<PacketConfig> LoadPacket(ScenePortrait& portrait, const std::string& file) {
    auto packet = portrait.Services().Resources().Load<PacketConfig>(file);
    if (!packet)
        throw std::runtime_error(file + ": " + portrait.Services().Resources().LastError());
    return packet;
}

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// A null area fills the whole surface. The colour is mapped through the surface's own pixel
// format.
void Fill(SDL_Surface& sheet, const SDL_Rect* area, SDL_Color color) {
    SDL_FillRect(&sheet, area, SDL_MapRGBA(sheet.format, color.r, color.g, color.b, color.a));
}

// Centres the words by moving left half their width. If SDL_ttf returns no surface, the caption is
// skipped and the rest of the sheet is still drawn. Nothing wraps or shrinks the text, so its
// width follows the name.
void Write(SDL_Surface& sheet, TTF_Font& font, const std::string& text, int centreX, int top) {
    SurfacePtr words(TTF_RenderUTF8_Blended(&font, text.c_str(), kInk), &SDL_FreeSurface);
    if (!words)
        return;
    SDL_Rect at{centreX - words->w / 2, top, words->w, words->h};
    SDL_BlitSurface(words.get(), nullptr, &sheet, &at);
}

}  // namespace

std::vector<ContactSheet::Section> ContactSheet::Draw(ScenePortrait& portrait,
                                                      const std::filesystem::path& dataRoot) {
    // Listed once and passed to both plants and packets, so the two sections follow the same file
    // order.
    const std::vector<std::string> packets = PacketPictures::PacketFiles(dataRoot);
    std::vector<Section> sections;
    sections.push_back(Plants(portrait, packets));
    sections.push_back(Zombies(portrait, dataRoot));
    sections.push_back(Packets(portrait, packets));
    return sections;
}

ContactSheet::Section ContactSheet::Plants(ScenePortrait& portrait,
                                           const std::vector<std::string>& packets) {
    Section section{"Plants", {}};
    for (const std::string& file : packets) {
        // There is one entry per packet file, so two packets that share a scene show it twice.
        const std::string scene = LoadPacket(portrait, file)->characterScene;
        section.entries.push_back(
            {KindName(scene), portrait.Render(scene, kPictureSize, kPlantGround, kPlantScale)});
    }
    return section;
}

ContactSheet::Section ContactSheet::Zombies(ScenePortrait& portrait,
                                            const std::filesystem::path& dataRoot) {
    std::ifstream file(dataRoot / kSpawnList);
    if (!file)
        throw std::runtime_error(std::string(kSpawnList) + ": cannot open the file");
    // With exceptions turned off, broken JSON comes back as a discarded value. That is not an
    // array either, so the next check covers both cases.
    const nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (!list.is_array())
        throw std::runtime_error(std::string(kSpawnList) + ": expected a list of zombies");
    Section section{"Zombies", {}};
    for (const nlohmann::json& zombie : list) {
        // A missing scene becomes an empty string. The name falls back to the last part of the
        // scene path when the list gives none.
        const std::string scene = zombie.value("scene", "");
        section.entries.push_back({zombie.value("name", KindName(scene)),
                                   portrait.Render(scene, kPictureSize, kZombieGround, kZombieScale)});
    }
    return section;
}

ContactSheet::Section ContactSheet::Packets(ScenePortrait& portrait,
                                            const std::vector<std::string>& packets) {
    Section section{"Packets", {}};
    // A bank rich enough that no packet is greyed for its price.
    BattleSeedBank bank;
    // Init receives the bank's address, so the bank is declared outside the loop and lives until
    // the last packet has been rendered.
    bank.sunNum = 100000;
    bank.expNum = 100000;
    for (const std::string& file : packets) {
        auto packet = std::make_unique<BattlePacket>();
        packet->Init(LoadPacket(portrait, file), &bank);
        // Cuts the five characters of ".json". PacketFiles returns only paths with that extension,
        // so the subtraction cannot go below zero.
        section.entries.push_back({KindName(file.substr(0, file.size() - 5)),
                                   portrait.Render(std::move(packet), kPictureSize, kPacketCorner,
                                                   kPacketScale)});
    }
    return section;
}

// Rounds up to whole rows: 9 entries give (9 + 7) / 8 = 2 rows and 30 + 2 * 150 = 330 pixels. No
// entries give 0 rows and only the heading's 30.
int ContactSheet::SectionHeight(std::size_t count) {
    const int rows = (static_cast<int>(count) + kColumns - 1) / kColumns;
    return kHeadingHeight + rows * kCell.y;
}

std::vector<std::size_t> ContactSheet::Counts(const std::vector<Section>& sections) {
    std::vector<std::size_t> counts;
    for (const Section& section : sections)
        counts.push_back(section.entries.size());
    return counts;
}

// The width is always eight cells, 1040 pixels, even for a section with few entries. Counts of 9
// and 3 give a height of 330 + 180 = 510.
engine::Vector2i ContactSheet::SheetSize(const std::vector<std::size_t>& counts) {
    int height = 0;
    for (std::size_t count : counts)
        height += SectionHeight(count);
    return {kColumns * kCell.x, height};
}

// Index 8 of the first section wraps to column 0, row 1, at y = 30 + 150 = 180. If that section
// has 9 entries, the next one starts at 330 and its first cell at 360.
std::vector<SDL_Rect> ContactSheet::Cells(const std::vector<std::size_t>& counts) {
    std::vector<SDL_Rect> cells;
    int top = 0;
    for (std::size_t count : counts) {
        for (std::size_t i = 0; i < count; ++i) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            cells.push_back({column * kCell.x, top + kHeadingHeight + row * kCell.y, kCell.x, kCell.y});
        }
        top += SectionHeight(count);
    }
    return cells;
}

SurfacePtr ContactSheet::Compose(const std::vector<Section>& sections, const std::string& fontPath) {
    // Starts SDL_ttf only if it is not yet running, and leaves it running on return.
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    FontPtr names(TTF_OpenFont(fontPath.c_str(), kNameSize), &TTF_CloseFont);
    FontPtr headings(TTF_OpenFont(fontPath.c_str(), kHeadingSize), &TTF_CloseFont);
    // Both sizes must open before anything is drawn; if one fails, the other is closed by its
    // pointer.
    if (!names || !headings)
        throw std::runtime_error("cannot open the font " + fontPath + ": " + TTF_GetError());
    SurfacePtr sheet = ScenePortrait::NewSurface(SheetSize(Counts(sections)));
    Fill(*sheet, nullptr, kPaper);
    const std::vector<SDL_Rect> cells = Cells(Counts(sections));
    std::size_t index = 0;
    for (const Section& section : sections) {
        // The heading sits above the section's first cell, in the space Cells kept free. The check
        // avoids reading past the end when no cells remain, as for a last section without entries.
        if (index < cells.size())
            Write(*sheet, *headings, section.title, sheet->w / 2, cells[index].y - kHeadingHeight + 4);
        for (const Entry& entry : section.entries) {
            SDL_Rect cell = cells[index++];
            // An inset of 2 on each side leaves 4 pixels of the sheet's own colour between
            // neighbouring cells.
            SDL_Rect paper{cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4};
            Fill(*sheet, &paper, kCellPaper);
            // The blit uses only the position and writes the clipped area back, so it gets a
            // rectangle of its own and the cell stays intact for the caption.
            SDL_Rect picture{cell.x, cell.y, entry.picture->w, entry.picture->h};
            SDL_BlitSurface(entry.picture.get(), nullptr, sheet.get(), &picture);
            Write(*sheet, *names, entry.name, cell.x + cell.w / 2, cell.y + kPictureHeight + 2);
        }
    }
    return sheet;
}

}  // namespace portrait
