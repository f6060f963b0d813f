#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void LevelChooseConfig::Read(const engine::JsonReader& reader) {
    reader.ReadResource("battle", battle);
    reader.Read("image", image);
}

void LevelChooseConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteResource("battle", battle);
    writer.Write("image", image);
}

std::shared_ptr<engine::Resource> LevelChooseConfig::Clone() const {
    return std::make_shared<LevelChooseConfig>(*this);
}
