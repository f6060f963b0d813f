#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace engine {

// The files one sound path stands for: a single file, or the variants found in a sound-set
// folder (sorted by name, so a seeded pick repeats on every machine).
class SoundSet {
public:
    struct File {
        std::string dataPath;  // relative to the data root, as the run log shows it
        std::string filePath;  // where the back end reads it
    };

    // files must not be empty.
    explicit SoundSet(std::vector<File> files);

    // One file chosen uniformly; a set of one draws no random number.
    const File& Pick(Random& random) const;
    const std::vector<File>& GetFiles() const { return files_; }

private:
    std::vector<File> files_;
};

}  // namespace engine
