// contactsheet OUTPUT.png [DATA_DIR]: draws every plant, zombie and packet of the game into one
// picture for reviewing the art (see ContactSheet); DATA_DIR is the build's data folder unless
// given.
#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "engine/sdl/SdlCanvas.h"
#include "tools/portrait/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: contactsheet OUTPUT.png [DATA_DIR]\n";
        return 2;
    }
    const std::filesystem::path dataRoot = argc == 3 ? argv[2] : LD_DEFAULT_DATA_DIR;
    std::string userDir = (std::filesystem::temp_directory_path() / "contactsheet_XXXXXX").string();
    if (!::mkdtemp(userDir.data())) {
        std::cerr << "contactsheet: cannot make a scratch folder\n";
        return 1;
    }
    int status = 0;
    try {
        portrait::ScenePortrait portrait(dataRoot.string(), userDir);
        const auto sections = portrait::ContactSheet::Draw(portrait, dataRoot);
        portrait::SurfacePtr sheet =
            portrait::ContactSheet::Compose(sections, engine::SdlCanvas::kDefaultFontPath);
        portrait::ScenePortrait::SavePng(*sheet, argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "contactsheet: " << error.what() << "\n";
        status = 1;
    }
    std::filesystem::remove_all(userDir);
    return status;
}
