#include "game/Projectile/ProjectileEventDamageConfig/ProjectileEventDamageConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void ProjectileEventDamageConfig::Read(const engine::JsonReader& reader) {
    reader.Read("num", num);
}

void ProjectileEventDamageConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("num", num);
}

void ProjectileEventDamageConfig::Execute(BattleProjectile* /*projectile*/,
                                          BattleCharacter* /*firer*/, BattleCharacter* target,
                                          bool isAoe) {
    if (isAoe || !target || !target->instance)
        return;
    target->instance->HpDecrease(num);
}

std::shared_ptr<engine::Resource> ProjectileEventDamageConfig::Clone() const {
    return std::make_shared<ProjectileEventDamageConfig>(*this);
}
