/*
 * Builds the lists of plant and walker scene paths for a bench battle, either from fixed names or
 * from the game's JSON data. For the latter, the packet folder is searched with its subfolders for
 * plants, and a single spawn list gives the walkers.
 */
#include "bench/game/BattleCast/BattleCast.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kPacketFolder = "Assets/Config/Packet";
constexpr const char* kSpawnList = "Assets/Config/Zombie/ZombieSpawnConfig.json";

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    // With exceptions off, broken text gives a discarded value, and so does a file that did not
    // open, as empty input. Both is_object() and is_array() are false for it, which is how the
    // callers skip it.
    return json::parse(in, nullptr, false);
}

// Sorted, so the battle is the same whatever order the folder lists its files in.
std::vector<std::string> PacketPlants(const fs::path& folder) {
    std::vector<std::string> scenes;
    std::error_code error;
    // With the error code, a missing folder or a failed advance ends the walk instead of throwing;
    // scenes found until then are kept.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        const json packet = ReadJson(it->path());
        // A packet that names no camp counts as a plant's; one without a scene is left out.
        if (packet.is_object() && packet.value("type", "") == "PacketConfig" &&
            packet.value("characterCamp", "PLANT") == "PLANT" &&
            packet.value("characterScene", "") != "")
            scenes.push_back(packet["characterScene"].get<std::string>());
    }
    std::sort(scenes.begin(), scenes.end());
    // std::unique drops only neighbouring repeats, so it needs the sort above. Two packets for one
    // scene give one kind.
    scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
    return scenes;
}

// Keeps the list's order and its repeats: a scene with two entries is there twice.
std::vector<std::string> SpawnWalkers(const fs::path& list) {
    std::vector<std::string> scenes;
    const json entries = ReadJson(list);
    if (!entries.is_array())
        return scenes;
    for (const json& entry : entries) {
        if (entry.is_object() && entry.value("scene", "") != "")
            scenes.push_back(entry["scene"].get<std::string>());
    }
    return scenes;
}

}  // namespace

BattleCast BattleCast::Shooters() {
    const std::string plants = "Prefab/Character/Plant/Normal/";
    return {.plants = {plants + "PeaShooterSingle/PeaShooterSingle", plants + "PeaShooter/PeaShooter",
                       plants + "SnowPea/SnowPea", plants + "GatlingPea/GatlingPea"},
            .walkers = {"Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal"}};
}

BattleCast BattleCast::EveryKind(const std::string& dataDir) {
    return {.plants = PacketPlants(fs::path(dataDir) / kPacketFolder),
            .walkers = SpawnWalkers(fs::path(dataDir) / kSpawnList)};
}
