#include "game/Character/CharacterEventDestroyConfig/CharacterEventDestroyConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

void CharacterEventDestroyConfig::Read(const engine::JsonReader& reader) {
    reader.ReadEnum("destoryType", type, kDestoryTypeNames);
    reader.Read("num", num);
}

void CharacterEventDestroyConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteEnum("destoryType", type, kDestoryTypeNames);
    writer.Write("num", num);
}

void CharacterEventDestroyConfig::Execute(BattleCharacter* target) {
    if (!target || !target->instance || target->IsDestroyed())
        return;
    target->instance->HpDecrease(num);
    if (type == DESTORYTYPE::FLASTER && target->instance->hp <= 0.0f)
        target->Destroy();
}

std::shared_ptr<engine::Resource> CharacterEventDestroyConfig::Clone() const {
    return std::make_shared<CharacterEventDestroyConfig>(*this);
}
