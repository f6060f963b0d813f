// texturegen MANIFEST OUTPUT_DIR: paints every picture the manifest lists as PNG under OUTPUT_DIR.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "tools/texturegen/TextureBuilder.h"
#include "tools/texturegen/TextureManifest.h"

namespace {
// Throws at the first failure; PNGs saved before it stay on disk, because each picture is built
// and written before the next begins.
void Generate(const std::filesystem::path& manifestFile, const std::filesystem::path& outputDir) {
    texturegen::TextureManifest manifest = texturegen::TextureManifest::Load(manifestFile);
    // The builder and each surface are locals, so they are destroyed before main shuts SDL down,
    // even when an exception leaves this function.
    texturegen::TextureBuilder builder(manifest.Font());
    for (const texturegen::TextureEntry& entry : manifest.Textures()) {
        texturegen::SurfacePtr surface = builder.Build(entry);
        std::filesystem::path file = outputDir / entry.path;
        // IMG_SavePNG does not create directories; existing ones are no error here.
        std::filesystem::create_directories(file.parent_path());
        if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
            throw std::runtime_error(file.string() + ": cannot write the PNG: " + IMG_GetError());
        }
    }
    std::cout << "texturegen: wrote " << manifest.Textures().size() << " textures to "
              << outputDir.string() << "\n";
}
}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name, so 3 means two arguments. Exit status 2 marks wrong usage, 1 a
    // failed run.
    if (argc != 3) {
        std::cerr << "usage: texturegen MANIFEST OUTPUT_DIR\n";
        return 2;
    }
    // Software surfaces only: no video, audio or window is needed.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::cerr << "texturegen: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    // Held rather than returned from the catch, so success and failure both reach the shutdown
    // calls.
    int status = 0;
    try {
        Generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "texturegen: " << error.what() << "\n";
        status = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
