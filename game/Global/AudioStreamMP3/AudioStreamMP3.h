#pragma once

#include <string>

// A sound file the user put next to the game (their own battle music), as Global::LoadMP3
// hands it to AudioManager. It is only a name until it plays: whether the file exists and
// decodes is found out then, so the caller can fall back to the built-in music.
struct AudioStreamMP3 {
    std::string path;
    bool loop = false;
};
