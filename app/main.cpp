#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::string error;
    auto commandLine = app::CommandLine::Parse({argv + 1, argv + argc}, error);
    if (!commandLine) {
        std::cerr << "lanedefence: " << error << '\n';
        return 2;
    }
    if (commandLine->help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    const int status = app::GameApp(std::move(*commandLine)).Run();
    // Whatever parts of SDL the run started (video, audio) end here, with the game gone.
    SDL_Quit();
    return status;
}
