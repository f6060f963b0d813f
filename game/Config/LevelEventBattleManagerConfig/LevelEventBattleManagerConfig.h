#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Resource.h"
#include "engine/core/Vector2.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"

// Sets battle modifiers of BattleManager at level start. Only the fields present in the file
// are set; the others keep what BattleInit or earlier events gave them.
class LevelEventBattleManagerConfig : public LevelEventConfig {
public:
    static constexpr std::string_view kTypeName = "LevelEventBattleManagerConfig";

    std::optional<float> plantHpScale;
    std::optional<float> plantHpAdd;
    std::optional<float> plantAnimeScale;
    std::optional<float> zombieDropSun;
    std::optional<float> zombieDropExp;
    std::optional<float> zombieHpAdd;
    std::optional<float> zombieHpScale;
    std::optional<bool> zombieDieCreateTombstone;
    std::optional<float> zombieAnimeScale;
    std::optional<bool> bungiPutZombie;
    std::optional<engine::Vector2> bungiPutZombieRange;
    std::optional<bool> tombstoneRoundCreate;
    std::optional<engine::Vector2> tombstoneRoundCreateRange;
    std::optional<engine::Vector2> tombstoneRoundCreateNum;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

    void Execute() override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
