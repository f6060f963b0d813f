#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Battle/BattleSun/BattleSun.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"
#include "game/Config/PacketConfig/PacketConfig.h"
#include "game/Config/SpawnConfig/SpawnConfig.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"

// The battle service: the running battle's controller, the front end's choice (config,
// difficulty, debuffs), the battle modifiers that level and debuff events set, the limits,
// and every lawn and character question the battle asks.
//
// Queries read the running battle's character layer afresh on each call, in one pass, and
// return a new list in the layer's order. Only BattlePlant and BattleZombie children are ever
// listed, and a zombie near death never is. Without a live battle the controller accessors
// return null, the lists are empty and the geometry is PlantControl's default lawn.
class BattleManager {
public:
    using CAMP = BattleCharacter::CAMP;

    // Characters at this global x or beyond are off the visible field.
    static constexpr float kVisibleFieldRight = 1050.0f;
    static constexpr std::string_view kSunScene = BattleSun::kScenePath;

    static BattleManager& Get();

    engine::NodeRef<BattleControl> currentBattleControl;
    std::shared_ptr<BattleConfig> currentBattleConfig;
    bool battleStart = false;
    int battleDifficult = 1;
    std::vector<std::shared_ptr<LevelLimitConfig>> limit;
    std::vector<std::shared_ptr<LevelDebuffConfig>> debuff;
    std::vector<std::shared_ptr<SpawnConfig>> addSpawn;
    std::vector<std::shared_ptr<PacketConfig>> seedBankAddPacket;
    bool sunAutomaticCollect = true;
    float plantHpScale = 1.0f;
    float plantHpAdd = 0.0f;
    float plantAnimeScale = 1.0f;
    float zombieDropSun = 0.0f;
    float zombieDropExp = 0.0f;
    float zombieHpAdd = 0.0f;
    float zombieHpScale = 1.0f;
    bool zombieDieCreateTombstone = false;
    float zombieAnimeScale = 1.0f;
    bool bungiPutZombie = false;
    // First and last column.
    engine::Vector2 bungiPutZombieRange{6.0f, 8.0f};
    bool tombstoneRoundCreate = false;
    // First and last column.
    engine::Vector2 tombstoneRoundCreateRange{5.0f, 8.0f};
    // Fewest and most tries.
    engine::Vector2 tombstoneRoundCreateNum{3.0f, 4.0f};

    // Empties the limits, the added spawns and packets and puts the modifiers, the bungee and
    // the tombstone fields back to their start values; the front end's choice stays.
    void BattleInit();

    PlantControl* GetPlantControl() const;
    SunControl* GetSunControl() const;
    BattleSeedBank* GetSeedBank() const;
    LevelControl* GetLevelControl() const;
    engine::Vector2 GetBattleBeginPos() const;
    engine::Vector2 GetBattleGridSize() const;
    engine::Vector2i GetBattleGridNum() const;
    // The cell at (floor(x), floor(y)); see PlantControl::GetGridCell for indexes off the store.
    PlantGridCell& GetGridCell(engine::Vector2 pos);
    PlantGridCell& GetGridCell(engine::Vector2i pos);

    // The column holding x (a border belongs to the lower column), or -1; with outSide the
    // fractional column, unclamped.
    float GetGridX(float pos, bool outSide = false) const;
    // The first cell, column by column, whose box (raised by the cell's z) holds the point,
    // borders included; (-1, -1) for none.
    engine::Vector2i GetGridPos(engine::Vector2 pos);
    // The ground point of a cell: bottom centre of the plant's footing; with checkCellZ the
    // cell's z is added to the y.
    engine::Vector2 GetCellPos(engine::Vector2 gridPos, bool checkCellZ = false);
    engine::Vector2 GetCellPos(engine::Vector2i gridPos, bool checkCellZ = false);
    float GetLineHeight(int line) const;

    // Plants that count (every plant with checkAll), at any x.
    std::vector<BattlePlant*> GetPlant(bool checkAll = false) const;
    int GetPlantNum() const;
    // Zombies that count and are not near death (all of those with checkAll), at any x.
    std::vector<BattleZombie*> GetZombie(bool checkAll = false) const;
    int GetZombieNum() const;
    int GetCharacterNum() const;
    // Every plant and every zombie not near death, on the visible field unless checkAll.
    std::vector<BattleCharacter*> GetCharcater(bool checkAll = false) const;
    std::vector<BattleCharacter*> GetRowCharacter(int row, bool checkAll = false) const;
    std::vector<BattleCharacter*> GetColumnCharacter(int column, bool checkAll = false) const;
    std::vector<BattleCharacter*> GetRowColumnCharacter(int row, int column,
                                                        bool checkAll = false) const;

    // Characters of another camp than `camp`, not INVINCIBLE, zombies not near death, on the
    // visible field unless checkAll.
    std::vector<BattleCharacter*> GetTargetCharacter(CAMP camp, bool checkAll = false) const;
    // The targets among the parents of the areas overlapping checkArea, once per overlapping
    // area; without an area, GetTargetCharacter.
    std::vector<BattleCharacter*> GetTargetCharacterFromArea(
        CAMP camp, const engine::Area2D* checkArea = nullptr, bool checkAll = false) const;
    // The targets among the entries of arr; an empty arr gives GetTargetCharacter(camp) on the
    // visible field, whatever checkAll says.
    template <class T>
    std::vector<BattleCharacter*> GetTargetCharacterFromArray(CAMP camp, const std::vector<T*>& arr,
                                                              bool checkAll = false) const;
    BattleCharacter* GetNearTargetCharacter(CAMP camp) const;
    BattleCharacter* GetNearTargetCharacterFromArea(
        CAMP camp, const engine::Area2D* checkArea = nullptr) const;
    // Sorts arr itself by global position (x, then y) and returns its first entry, or null.
    template <class T>
    T* GetNearCharacterFromArray(std::vector<T*>& arr) const;

    // A sun from the pool under the sun control, after its Init(), with aliveTime = delay and
    // sunNum = num; the caller places it and sets its motion. Null without a battle.
    BattleSun* CreateSun(float num, float delay = 0.0f);
    // Merges into the id-th limit of that name, or appends limitConfig itself.
    void ChangeLimit(const std::shared_ptr<LevelLimitConfig>& limitConfig, int id = 0);
    // The id-th (from 0) limit named limitName, in list order, or null.
    std::shared_ptr<LevelLimitConfig> GetLimit(std::string_view limitName, int id = 0) const;
    bool HasLimit(std::string_view limitName) const;
    // Free at the end of the frame, without Destroy(), what GetPlant(), GetZombie() or both
    // return.
    void ClearPlant();
    void ClearZombie();
    void ClearCharacter();

private:
    engine::Node2D* CharacterLayer() const;
    template <class F>
    void ForEachCharacter(F&& fn) const;
    static bool IsNearDie(const BattleCharacter& character);
    static bool CountsInNumbers(const BattleCharacter& character);
    static bool IsOnField(const BattleCharacter& character);
    // A plant, or a zombie not near death; on the visible field unless checkAll.
    static bool IsListed(const BattleCharacter& character, bool checkAll);
    static bool IsTarget(CAMP camp, const BattleCharacter& character, bool checkAll);
    static bool Nearer(engine::Vector2 a, engine::Vector2 b);

    PlantGridCell spareCell_;
    // Kept between area queries, which shooters make every frame.
    mutable std::vector<engine::Area2D*> overlapBuffer_;
};

template <class F>
void BattleManager::ForEachCharacter(F&& fn) const {
    engine::Node2D* layer = CharacterLayer();
    if (!layer)
        return;
    layer->ForEachChild([&fn](engine::Node* child) {
        if (auto* character = dynamic_cast<BattleCharacter*>(child))
            fn(character);
    });
}

template <class T>
std::vector<BattleCharacter*> BattleManager::GetTargetCharacterFromArray(CAMP camp,
                                                                         const std::vector<T*>& arr,
                                                                         bool checkAll) const {
    if (arr.empty())
        return GetTargetCharacter(camp, false);
    std::vector<BattleCharacter*> targets;
    for (T* entry : arr) {
        auto* character = dynamic_cast<BattleCharacter*>(static_cast<engine::Node*>(entry));
        if (character && IsTarget(camp, *character, checkAll))
            targets.push_back(character);
    }
    return targets;
}

template <class T>
T* BattleManager::GetNearCharacterFromArray(std::vector<T*>& arr) const {
    std::vector<std::pair<engine::Vector2, T*>> keyed;
    keyed.reserve(arr.size());
    for (T* entry : arr)
        keyed.emplace_back(entry ? entry->GetGlobalPosition() : engine::Vector2{}, entry);
    // Null entries sort last.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (!a.second || !b.second)
            return a.second && !b.second;
        return Nearer(a.first, b.first);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        arr[i] = keyed[i].second;
    return arr.empty() ? nullptr : arr.front();
}
