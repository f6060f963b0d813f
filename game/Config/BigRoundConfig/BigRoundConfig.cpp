#include "game/Config/BigRoundConfig/BigRoundConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void BigRoundConfig::Read(const engine::JsonReader& reader) {
    reader.ReadList("smallRound", smallRound);
    reader.Read("minTime", minTime);
    reader.Read("maxTime", maxTime);
    reader.ReadList("event", event);
}

void BigRoundConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteList("smallRound", smallRound);
    writer.Write("minTime", minTime);
    writer.Write("maxTime", maxTime);
    writer.WriteList("event", event);
}

bool BigRoundConfig::Validate(ConfigReporter& reporter, int rows,
                              const ConfigReporter::SceneExists& sceneExists) {
    reporter.Filter(smallRound, "smallRound", [&](SmallRoundConfig& entry) {
        entry.Validate(reporter, rows, sceneExists);
        return true;
    });
    if (smallRound.empty()) {
        reporter.Report("smallRound", "expected at least one small round; big round left out");
        return false;
    }
    return true;
}

std::shared_ptr<engine::Resource> BigRoundConfig::Clone() const {
    return std::make_shared<BigRoundConfig>(*this);
}
