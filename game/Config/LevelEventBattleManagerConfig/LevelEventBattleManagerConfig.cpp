/*
 * Overrides battle modifiers from optional fields. The visitor fills the fields, and Execute later
 * writes those that hold a value into the shared BattleManager, leaving the rest untouched.
 */
#include "game/Config/LevelEventBattleManagerConfig/LevelEventBattleManagerConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/BattleManager/BattleManager.h"

namespace {

// Presence decides, not the value: a 0 or false given in the file is written too. The field and
// the optional may differ in type, as long as one can be assigned to the other.
template <class Field, class T>
void Apply(Field& field, const std::optional<T>& value) {
    if (value)
        field = *value;
}

}  // namespace

void LevelEventBattleManagerConfig::Fields(engine::FieldVisitor& visit) {
    visit("plantHpScale", plantHpScale, {.min = 0});
    // Unlike the scales, the added amounts carry no minimum, so a negative one is not ruled out
    // here.
    visit("plantHpAdd", plantHpAdd);
    visit("plantAnimeScale", plantAnimeScale, {.min = 0});
    visit("zombieDropSun", zombieDropSun, {.min = 0});
    visit("zombieDropExp", zombieDropExp, {.min = 0});
    visit("zombieHpAdd", zombieHpAdd);
    visit("zombieHpScale", zombieHpScale, {.min = 0});
    visit("zombieDieCreateTombstone", zombieDieCreateTombstone);
    visit("zombieAnimeScale", zombieAnimeScale, {.min = 0});
    visit("bungiPutZombie", bungiPutZombie);
    visit("bungiPutZombieRange", bungiPutZombieRange, {.min = 0});
    visit("tombstoneRoundCreate", tombstoneRoundCreate);
    visit("tombstoneRoundCreateRange", tombstoneRoundCreateRange, {.min = 0});
    visit("tombstoneRoundCreateNum", tombstoneRoundCreateNum, {.min = 0});
}

void LevelEventBattleManagerConfig::Execute() {
    BattleManager& battle = BattleManager::Get();
    // Values are replaced, not combined: if one event sets 1.5 and a later one sets 2, the result
    // is 2, not 3. The order in which events run therefore matters.
    Apply(battle.plantHpScale, plantHpScale);
    Apply(battle.plantHpAdd, plantHpAdd);
    Apply(battle.plantAnimeScale, plantAnimeScale);
    Apply(battle.zombieDropSun, zombieDropSun);
    Apply(battle.zombieDropExp, zombieDropExp);
    Apply(battle.zombieHpAdd, zombieHpAdd);
    Apply(battle.zombieHpScale, zombieHpScale);
    Apply(battle.zombieDieCreateTombstone, zombieDieCreateTombstone);
    Apply(battle.zombieAnimeScale, zombieAnimeScale);
    Apply(battle.bungiPutZombie, bungiPutZombie);
    Apply(battle.bungiPutZombieRange, bungiPutZombieRange);
    Apply(battle.tombstoneRoundCreate, tombstoneRoundCreate);
    Apply(battle.tombstoneRoundCreateRange, tombstoneRoundCreateRange);
    Apply(battle.tombstoneRoundCreateNum, tombstoneRoundCreateNum);
}

std::shared_ptr<engine::Resource> LevelEventBattleManagerConfig::Clone() const {
    return std::make_shared<LevelEventBattleManagerConfig>(*this);
}
