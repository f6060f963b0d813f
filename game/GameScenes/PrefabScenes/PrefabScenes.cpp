/*
 * Registers the scenes that are not plants: battle items, effects, projectiles, interface pieces
 * and zombies. Types whose constructor needs no arguments go through RegisterPrefab, which pairs
 * their scene path with a plain factory. The zombie scenes built by ZombieNormalScene and
 * ZombieKindScene are handed the registry and register themselves.
 */
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"

#include <memory>
#include <string>

#include "game/Battle/BattleAward/BattleAward.h"
#include "game/Battle/BattleSun/BattleSun.h"
#include "game/Character/BreakPart/BreakPartDrop/BreakPartDrop.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie/ZombieBungiPutZombie.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootball.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballBlack/ZombieFootballBlack.h"
#include "game/Character/Zombie/Normal/ZombieFootball/ZombieFootballSpecial/ZombieFootballSpecial.h"
#include "game/Character/Zombie/Normal/ZombieLadder/ZombieLadder.h"
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormalScene/ZombieNormalScene.h"
#include "game/Character/Zombie/Normal/ZombiePaper/ZombiePaper.h"
#include "game/Character/Zombie/Quimbrel/ZombieDiamond/ZombieDiamond.h"
#include "game/Character/Zombie/Quimbrel/ZombieShieldArmor/ZombieShieldArmor.h"
#include "game/Character/Zombie/Quimbrel/ZombieSleeper/ZombieSleeper.h"
#include "game/Character/Zombie/ZombieAsh/ZombieAsh.h"
#include "game/GUI/BattleControl/FlagMeter/FlagMeterFlag/FlagMeterFlag.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "game/Particles/Candy/CandyThrowParticles/CandyThrowParticles.h"
#include "game/Particles/Dirt/Dirt/Dirt.h"
#include "game/Particles/Explosion/CherryBombExplosion/CherryBombExplosion.h"
#include "game/Particles/Explosion/DoomShroomExplosion/DoomShroomExplosion.h"
#include "game/Particles/Fire/ParticlesFire/ParticlesFire.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Projectile/ProjectileSplash/ProjectileSplash.h"

namespace {

// T needs a kScenePath and a constructor without arguments, and it must derive from the node type
// that the registry's factories return.
template <class T>
void RegisterPrefab(engine::SceneRegistry& registry) {
    // The factory captures nothing, as the type alone says what to make. Unlike the plant scenes,
    // no config path is passed along, so whatever the node needs it has to set up itself.
    registry.Register(std::string(T::kScenePath), [] { return std::make_unique<T>(); });
}

}  // namespace

// Call this before any of these scenes is asked for by path. A type that can be made without
// arguments needs only its include and one more line here.
void RegisterPrefabScenes(engine::SceneRegistry& registry) {
    RegisterPrefab<BattleSun>(registry);
    RegisterPrefab<BattleAward>(registry);
    RegisterPrefab<Tombstone>(registry);
    RegisterPrefab<Dirt>(registry);
    RegisterPrefab<CherryBombExplosion>(registry);
    RegisterPrefab<DoomShroomExplosion>(registry);
    RegisterPrefab<ParticlesFire>(registry);
    RegisterPrefab<CandyThrowParticles>(registry);
    RegisterPrefab<BattlePacket>(registry);
    RegisterPrefab<BreakPartDrop>(registry);
    RegisterPrefab<BattleProjectile>(registry);
    RegisterPrefab<ProjectileSplash>(registry);
    RegisterPrefab<ZombieAsh>(registry);
    // Not a RegisterPrefab line: this class supplies its own registration, so its path and the way
    // it is built are set there.
    ZombieNormalScene::Register(registry);
    // For these kinds the zombie type is only a template argument; ZombieKindScene does the
    // registering and supplies the factory.
    ZombieKindScene::Register<ZombieDiamond>(registry);
    ZombieKindScene::Register<ZombieShieldArmor>(registry);
    ZombieKindScene::Register<ZombieSleeper>(registry);
    ZombieKindScene::Register<ZombieFootball>(registry);
    ZombieKindScene::Register<ZombieFootballBlack>(registry);
    ZombieKindScene::Register<ZombieFootballSpecial>(registry);
    ZombieKindScene::Register<ZombieLadder>(registry);
    ZombieKindScene::Register<ZombiePaper>(registry);
    RegisterPrefab<FlagMeterFlag>(registry);
    RegisterPrefab<ZombieBungiPutZombie>(registry);
}
