/*
 * Registers a factory for each plant kind under the kind's scene path. Register derives the path
 * of the kind's JSON config from its scene path and a folder name, and hands the registry a
 * function that calls PlantSceneBuilder::Build with it. Nothing is built or read at registration;
 * the config is loaded when a scene is made, so GameServices has to exist by then.
 */
#include "game/GameScenes/PlantScenes/PlantScenes.h"

#include <string>

#include "game/Character/Plant/Normal/BowlingDornik/BowlingDornik.h"
#include "game/Character/Plant/Normal/Cactus/Cactus.h"
#include "game/Character/Plant/Normal/Candy/Candy.h"
#include "game/Character/Plant/Normal/Cattail/Cattail.h"
#include "game/Character/Plant/Normal/CherryBomb/CherryBomb.h"
#include "game/Character/Plant/Normal/CrazyGatling/CrazyGatling.h"
#include "game/Character/Plant/Normal/Doomshroom/Doomshroom.h"
#include "game/Character/Plant/Normal/GatlingPea/GatlingPea.h"
#include "game/Character/Plant/Normal/Hurlen/Hurlen.h"
#include "game/Character/Plant/Normal/IceShroom/IceShroom.h"
#include "game/Character/Plant/Normal/Jalapeno/Jalapeno.h"
#include "game/Character/Plant/Normal/Lobwen/Lobwen.h"
#include "game/Character/Plant/Normal/PeaShooter/PeaShooter.h"
#include "game/Character/Plant/Normal/PeaShooterSingle/PeaShooterSingle.h"
#include "game/Character/Plant/Normal/SnowPea/SnowPea.h"
#include "game/Character/Plant/Normal/SplitPea/SplitPea.h"
#include "game/Character/Plant/Normal/Tossary/Tossary.h"
#include "game/Character/Plant/Normal/Vesquin/Vesquin.h"
#include "game/Character/Plant/Normal/WinterMelon/WinterMelon.h"
#include "game/Character/Plant/Quimbrel/CactusShooter/CactusShooter.h"
#include "game/Character/Plant/Quimbrel/CatPot/CatPot.h"
#include "game/Character/Plant/Quimbrel/CatSunflower/CatSunflower.h"
#include "game/Character/Plant/Quimbrel/CherryJalapeno/CherryJalapeno.h"
#include "game/Character/Plant/Quimbrel/CoinCattail/CoinCattail.h"
#include "game/Character/Plant/Quimbrel/GatlingCabbage/GatlingCabbage.h"
#include "game/Character/Plant/Quimbrel/GatlingPot/GatlingPot.h"
#include "game/Character/Plant/Quimbrel/GoldMelon/GoldMelon.h"
#include "game/Character/Plant/Quimbrel/HamburgerShooter/HamburgerShooter.h"
#include "game/Character/Plant/Quimbrel/HypnoDoomShroom/HypnoDoomShroom.h"
#include "game/Character/Plant/Quimbrel/HypnoShroomShooter/HypnoShroomShooter.h"
#include "game/Character/Plant/Quimbrel/IceCactus/IceCactus.h"
#include "game/Character/Plant/Quimbrel/MelonCattail/MelonCattail.h"
#include "game/Character/Plant/Quimbrel/SunBomb/SunBomb.h"
#include "game/Character/Plant/Quimbrel/VesquinBrother/VesquinBrother.h"
#include "game/Character/Plant/Quimbrel/WinterMelonCattail/WinterMelonCattail.h"
#include "game/GameScenes/PlantScenes/PlantSceneBuilder/PlantSceneBuilder.h"

namespace {

// The scene at Prefab/Character/Plant/<folder>/<kind>/<kind>, tuned by
// Preset/Plant/<folder>/<kind>/<kind>.json.
template <class T>
void Register(engine::SceneRegistry& registry, const std::string& folder) {
    // Takes the part after the last slash: "Prefab/Character/Plant/Normal/Cactus/Cactus" gives
    // "Cactus", and with folder "Normal" the config becomes
    // "Preset/Plant/Normal/Cactus/Cactus.json".
    const std::string kind = std::string(T::kScenePath.substr(T::kScenePath.rfind('/') + 1));
    // The folder comes from the caller and is not compared with the one in kScenePath. A wrong
    // folder shows only when the scene is built: Dress then reports the config as not found and
    // makes the plant bare.
    const std::string config = "Preset/Plant/" + folder + "/" + kind + "/" + kind + ".json";
    // The config path is captured by value because the factory runs after this function has
    // returned and its local string is gone. Each run makes a new plant.
    registry.Register(std::string(T::kScenePath),
                      [config] { return PlantSceneBuilder::Build<T>(config); });
}

}  // namespace

// A new kind needs its include above and one line here. Its type must derive from BattlePlantKind,
// be constructible without arguments and have a kScenePath. If it declares backHeadSprite, Build
// fills that in without further work here.
void RegisterPlantScenes(engine::SceneRegistry& registry) {
    Register<BowlingDornik>(registry, "Normal");
    Register<Cactus>(registry, "Normal");
    Register<Cattail>(registry, "Normal");
    Register<CrazyGatling>(registry, "Normal");
    Register<GatlingPea>(registry, "Normal");
    Register<Hurlen>(registry, "Normal");
    Register<Lobwen>(registry, "Normal");
    Register<PeaShooter>(registry, "Normal");
    Register<PeaShooterSingle>(registry, "Normal");
    Register<SnowPea>(registry, "Normal");
    Register<SplitPea>(registry, "Normal");
    Register<Tossary>(registry, "Normal");
    Register<Vesquin>(registry, "Normal");
    Register<WinterMelon>(registry, "Normal");
    Register<CherryBomb>(registry, "Normal");
    Register<Doomshroom>(registry, "Normal");
    Register<IceShroom>(registry, "Normal");
    Register<Jalapeno>(registry, "Normal");
    Register<Candy>(registry, "Normal");
    // The kinds from here on keep their presets under the other folder. When a kind moves between
    // the two groups, its JSON file, its include and this argument have to move together.
    Register<CactusShooter>(registry, "Quimbrel");
    Register<SunBomb>(registry, "Quimbrel");
    Register<HypnoDoomShroom>(registry, "Quimbrel");
    Register<CherryJalapeno>(registry, "Quimbrel");
    Register<CatPot>(registry, "Quimbrel");
    Register<CatSunflower>(registry, "Quimbrel");
    Register<CoinCattail>(registry, "Quimbrel");
    Register<GatlingCabbage>(registry, "Quimbrel");
    Register<GatlingPot>(registry, "Quimbrel");
    Register<GoldMelon>(registry, "Quimbrel");
    Register<HamburgerShooter>(registry, "Quimbrel");
    Register<HypnoShroomShooter>(registry, "Quimbrel");
    Register<IceCactus>(registry, "Quimbrel");
    Register<MelonCattail>(registry, "Quimbrel");
    Register<VesquinBrother>(registry, "Quimbrel");
    Register<WinterMelonCattail>(registry, "Quimbrel");
}
