// picturegen DATA_DIR USER_DIR PICTURES.json: draws into DATA_DIR every seed packet's plant
// picture from the packet's own character (see PacketPictures) and the pictures the manifest
// draws from skeletons (see SkeletonPictures); USER_DIR takes what the game's services write.
#include <iostream>

#include "tools/portrait/PacketPictures.h"
#include "tools/portrait/SkeletonPictures.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: picturegen DATA_DIR USER_DIR PICTURES.json\n";
        return 1;
    }
    try {
        portrait::ScenePortrait portrait(argv[1], argv[2]);
        portrait::PacketPictures::Write(portrait, argv[1]);
        portrait::SkeletonPictures::Write(portrait, argv[3], argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "picturegen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
