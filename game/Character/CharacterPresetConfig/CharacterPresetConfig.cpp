#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void CharacterPresetConfig::Read(const engine::JsonReader& reader) {
    reader.Read("hp", hp);
    reader.Read("breakPoint", breakPoint);
    reader.ReadList("armor", armor);
    reader.Read("canRecordNum", canRecordNum);
    if (!reader.Ok())
        return;
    if (!(hp > 0.0f))
        reader.Fail("hp", "expected a health above 0");
    else if (!ValidBreakPoints(breakPoint))
        reader.Fail("breakPoint", "expected fractions between 0 and 1, from high to low");
}

void CharacterPresetConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("hp", hp);
    writer.Write("breakPoint", breakPoint);
    writer.WriteList("armor", armor);
    writer.Write("canRecordNum", canRecordNum);
}

bool CharacterPresetConfig::ValidBreakPoints(const std::vector<float>& breakPoint) {
    float previous = 1.0f;
    for (float fraction : breakPoint) {
        if (!(fraction >= 0.0f && fraction <= previous))
            return false;
        previous = fraction;
    }
    return true;
}

std::shared_ptr<engine::Resource> CharacterPresetConfig::Clone() const {
    return std::make_shared<CharacterPresetConfig>(*this);
}
