// packetgen DATA_DIR USER_DIR: draws every seed packet's plant picture into DATA_DIR from the
// packet's own character (see PacketPictures); USER_DIR takes what the game's services write.
#include <iostream>

#include <SDL.h>

#include "tools/portrait/PacketPictures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: packetgen DATA_DIR USER_DIR\n";
        return 1;
    }
    try {
        portrait::ScenePortrait portrait(argv[1], argv[2]);
        portrait::PacketPictures::Write(portrait, argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "packetgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
