#include "game/Config/SeedBankConfig/SeedBankConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void SeedBankConfig::Read(const engine::JsonReader& reader) {
    reader.ReadList("packets", packets);
}

void SeedBankConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteList("packets", packets);
}

std::shared_ptr<engine::Resource> SeedBankConfig::Clone() const {
    return std::make_shared<SeedBankConfig>(*this);
}
