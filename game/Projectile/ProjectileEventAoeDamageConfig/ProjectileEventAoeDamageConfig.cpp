#include "game/Projectile/ProjectileEventAoeDamageConfig/ProjectileEventAoeDamageConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void ProjectileEventAoeDamageConfig::Read(const engine::JsonReader& reader) {
    reader.Read("num", num);
}

void ProjectileEventAoeDamageConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("num", num);
}

void ProjectileEventAoeDamageConfig::Execute(BattleProjectile* /*projectile*/,
                                             BattleCharacter* /*firer*/, BattleCharacter* target,
                                             bool isAoe) {
    if (!isAoe || !target || !target->instance)
        return;
    target->instance->HpDecrease(num);
}

std::shared_ptr<engine::Resource> ProjectileEventAoeDamageConfig::Clone() const {
    return std::make_shared<ProjectileEventAoeDamageConfig>(*this);
}
