#pragma once

#include <string>
#include <vector>

// The kinds a bench battle is made of, as scene paths: plants fill the lawn's cells in turn,
// walkers take the kinds in turn.
struct BattleCast {
    std::vector<std::string> plants;
    std::vector<std::string> walkers;

    // The PeaShooter family against basic walkers.
    static BattleCast Shooters();
    // Every plant a seed packet of the game plants and every zombie the spawn list offers, read
    // from the data under `dataDir`: a new kind joins the mixed battle with its packet or its
    // spawn entry. Missing or broken files leave their side empty.
    static BattleCast EveryKind(const std::string& dataDir);
};
