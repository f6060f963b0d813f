#include "game/Projectile/ProjectileEventSlowConfig/ProjectileEventSlowConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void ProjectileEventSlowConfig::Read(const engine::JsonReader& reader) {
    reader.Read("time", time);
}

void ProjectileEventSlowConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("time", time);
}

void ProjectileEventSlowConfig::Execute(BattleProjectile* /*projectile*/,
                                        BattleCharacter* /*firer*/, BattleCharacter* target,
                                        bool /*isAoe*/) {
    if (target)
        target->Back(time);
}

std::shared_ptr<engine::Resource> ProjectileEventSlowConfig::Clone() const {
    return std::make_shared<ProjectileEventSlowConfig>(*this);
}
