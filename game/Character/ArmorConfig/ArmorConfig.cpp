#include "game/Character/ArmorConfig/ArmorConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

void ArmorConfig::Read(const engine::JsonReader& reader) {
    reader.Read("name", name);
    reader.ReadEnum("armorType", type, kArmorTypeNames);
    reader.Read("hp", hp);
    reader.Read("breakPoint", breakPoint);
    if (!reader.Ok())
        return;
    if (!(hp > 0.0f))
        reader.Fail("hp", "expected a health above 0");
    else if (!CharacterPresetConfig::ValidBreakPoints(breakPoint))
        reader.Fail("breakPoint", "expected fractions between 0 and 1, from high to low");
}

void ArmorConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.WriteEnum("armorType", type, kArmorTypeNames);
    writer.Write("hp", hp);
    writer.Write("breakPoint", breakPoint);
}

std::shared_ptr<engine::Resource> ArmorConfig::Clone() const {
    return std::make_shared<ArmorConfig>(*this);
}
