/*
 * Holds the files of a set and picks one by a random index, from 0 to 2 for three files.
 */
#include "engine/core/SoundSet.h"

#include <cassert>
#include <utility>

namespace engine {

SoundSet::SoundSet(std::vector<File> files) : files_(std::move(files)) {
    assert(!files_.empty());
}

const SoundSet::File& SoundSet::Pick(Random& random) const {
    if (files_.size() == 1)
        return files_.front();
    const int last = static_cast<int>(files_.size()) - 1;
    return files_[static_cast<std::size_t>(random.RandiRange(0, last))];
}

}  // namespace engine
