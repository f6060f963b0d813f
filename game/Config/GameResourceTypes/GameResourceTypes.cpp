/*
 * Fills the type registry with the game's resource classes: the config classes directly, the
 * character and projectile ones through their own functions. It keeps no state of its own and
 * works on the caller's registry. It must run before the first load of a file that names one of
 * these types.
 */
#include "game/Config/GameResourceTypes/GameResourceTypes.h"

#include "game/Character/CharacterResourceTypes/CharacterResourceTypes.h"
#include "game/Config/BackgroundConfig/BackgroundConfig.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/BigRoundConfig/BigRoundConfig.h"
#include "game/Config/ChangeProjectileConfig/ChangeProjectileConfig.h"
#include "game/Config/GroundSetConfig/GroundSetConfig.h"
#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"
#include "game/Config/LevelConfig/LevelConfig.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/Config/LevelEventBattleManagerConfig/LevelEventBattleManagerConfig.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/PlantGridCellConfig/PlantGridCellConfig.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "game/Config/SeedBankConfig/SeedBankConfig.h"
#include "game/Config/SmallRoundConfig/SmallRoundConfig.h"
#include "game/Config/SpawnConfig/SpawnConfig.h"
#include "game/Projectile/ProjectileResourceTypes/ProjectileResourceTypes.h"

// A new config class needs its own line here, as well as its header above; without it, data files
// naming that class cannot be resolved through this registry.
void RegisterGameResources(engine::TypeRegistry& types) {
    types.Register<LevelChooseConfig>();
    types.Register<BattleConfig>();
    types.Register<LevelConfig>();
    types.Register<BigRoundConfig>();
    types.Register<SmallRoundConfig>();
    types.Register<SpawnConfig>();
    types.Register<BackgroundConfig>();
    types.Register<GroundSetConfig>();
    types.Register<PlantGridCellConfig>();
    types.Register<LevelLimitConfig>();
    types.Register<LevelDebuffConfig>();
    types.Register<SeedBankConfig>();
    types.Register<PacketConfig>();
    types.Register<ProjectileConfig>();
    types.Register<ProjectileSingleConfig>();
    types.Register<ChangeProjectileConfig>();
    // The concrete event kind is registered, not its base LevelEventConfig, whose pure virtual
    // Execute keeps it from being instantiated.
    types.Register<LevelEventBattleManagerConfig>();
    RegisterCharacterResources(types);
    RegisterProjectileResources(types);
}
