#pragma once

#include <string>

#include "tools/soundgen/SoundRecipe.h"

namespace soundgen {

// One file to write: its path under the data root (the extension picks the format) and its recipe.
struct SoundFile {
    std::string path;
    SoundRecipe recipe;
};

}  // namespace soundgen
