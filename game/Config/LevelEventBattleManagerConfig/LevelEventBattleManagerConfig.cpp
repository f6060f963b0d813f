#include "game/Config/LevelEventBattleManagerConfig/LevelEventBattleManagerConfig.h"

#include <string_view>
#include <type_traits>

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/BattleManager/BattleManager.h"

namespace {

// Visits every modifier with its field name, in file order.
template <class Config, class Visit>
void ForEachModifier(Config& config, Visit visit) {
    visit("plantHpScale", config.plantHpScale);
    visit("plantHpAdd", config.plantHpAdd);
    visit("plantAnimeScale", config.plantAnimeScale);
    visit("zombieDropSun", config.zombieDropSun);
    visit("zombieDropExp", config.zombieDropExp);
    visit("zombieHpAdd", config.zombieHpAdd);
    visit("zombieHpScale", config.zombieHpScale);
    visit("zombieDieCreateTombstone", config.zombieDieCreateTombstone);
    visit("zombieAnimeScale", config.zombieAnimeScale);
    visit("bungiPutZombie", config.bungiPutZombie);
    visit("bungiPutZombieRange", config.bungiPutZombieRange);
    visit("tombstoneRoundCreate", config.tombstoneRoundCreate);
    visit("tombstoneRoundCreateRange", config.tombstoneRoundCreateRange);
    visit("tombstoneRoundCreateNum", config.tombstoneRoundCreateNum);
}

template <class Field, class T>
void Apply(Field& field, const std::optional<T>& value) {
    if (value)
        field = *value;
}

}  // namespace

void LevelEventBattleManagerConfig::Read(const engine::JsonReader& reader) {
    ForEachModifier(*this, [&](std::string_view key, auto& modifier) {
        if (!reader.Has(key))
            return;
        typename std::remove_reference_t<decltype(modifier)>::value_type value{};
        reader.Read(key, value);
        modifier = value;
    });
}

void LevelEventBattleManagerConfig::Write(engine::JsonWriter& writer) const {
    ForEachModifier(*this, [&](std::string_view key, const auto& modifier) {
        if (modifier)
            writer.Write(key, *modifier);
    });
}

void LevelEventBattleManagerConfig::Execute() {
    BattleManager& battle = BattleManager::Get();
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
