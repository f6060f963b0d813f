#include "game/Character/Plant/PlantKindConfig/PlantKindConfig.h"

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

void PlantKindConfig::Read(const engine::JsonReader& reader) {
    reader.ReadResource("preset", preset);
    reader.Read("bodySkeleton", bodySkeleton);
    reader.Read("headSkeleton", headSkeleton);
    reader.Read("backHeadSkeleton", backHeadSkeleton);
    reader.Read("skin", skin);
    reader.ReadResource("projectile", projectile);
    reader.ReadResource("projectile2", projectile2);
    reader.Read("fireInterval", fireInterval);
    reader.Read("checkGround", checkGround);
    reader.Read("reachBehind", reachBehind);
    if (reader.Ok() && bodySkeleton.empty())
        reader.Fail("bodySkeleton", "expected the path of the body's skeleton");
}

void PlantKindConfig::Write(engine::JsonWriter& writer) const {
    writer.WriteResource("preset", preset);
    writer.Write("bodySkeleton", bodySkeleton);
    writer.Write("headSkeleton", headSkeleton);
    writer.Write("backHeadSkeleton", backHeadSkeleton);
    writer.Write("skin", skin);
    writer.WriteResource("projectile", projectile);
    writer.WriteResource("projectile2", projectile2);
    writer.Write("fireInterval", fireInterval);
    writer.Write("checkGround", checkGround);
    writer.Write("reachBehind", reachBehind);
}

std::shared_ptr<engine::Resource> PlantKindConfig::Clone() const {
    return std::make_shared<PlantKindConfig>(*this);
}
