#include "game/Character/BreakPartConfig/BreakPartConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void BreakPartConfig::Read(const engine::JsonReader& reader) {
    reader.Read("texture", texture);
}

void BreakPartConfig::Write(engine::JsonWriter& writer) const {
    writer.Write("texture", texture);
}

std::shared_ptr<engine::Resource> BreakPartConfig::Clone() const {
    return std::make_shared<BreakPartConfig>(*this);
}
