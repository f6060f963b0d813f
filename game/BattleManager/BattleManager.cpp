/*
 * Answers questions about the running battle by going through currentBattleControl on each call,
 * so an answer follows the scene as it is at that moment. Grid questions take the lawn's origin,
 * cell size and cell counts from the plant control or its defaults. Character questions walk the
 * children of the character layer and filter them with the small static predicates at the end. Two
 * filters must be kept apart: the plant and zombie lists and the counts go by canRecordNum, while
 * the mixed character and target lists go by the visible field.
 */
#include "game/BattleManager/BattleManager.h"

#include <cmath>

#include "game/GameServices/GameServices.h"
#include "game/ObjectManager/ObjectManager.h"

BattleManager& BattleManager::Get() {
    return GameServices::Get().GetBattleManager();
}

// The values repeat the member initialisers in the class, so a default has to be changed in both
// places. Call it before anything sets modifiers or limits for the new battle, as it discards
// them.
void BattleManager::BattleInit() {
    limit.clear();
    addSpawn.clear();
    seedBankAddPacket.clear();
    plantHpScale = 1.0f;
    plantHpAdd = 0.0f;
    plantAnimeScale = 1.0f;
    zombieDropSun = 0.0f;
    zombieDropExp = 0.0f;
    zombieHpAdd = 0.0f;
    zombieHpScale = 1.0f;
    zombieDieCreateTombstone = false;
    zombieAnimeScale = 1.0f;
    bungiPutZombie = false;
    bungiPutZombieRange = {6.0f, 8.0f};
    tombstoneRoundCreate = false;
    tombstoneRoundCreateRange = {5.0f, 8.0f};
    tombstoneRoundCreateNum = {3.0f, 4.0f};
}

// Null when there is no controller, but also when the controller's own reference gives null, so
// callers have to test the result even while a battle runs. The three accessors below work the
// same way.
PlantControl* BattleManager::GetPlantControl() const {
    BattleControl* control = currentBattleControl.Get();
    return control ? control->plantControl.Get() : nullptr;
}

SunControl* BattleManager::GetSunControl() const {
    BattleControl* control = currentBattleControl.Get();
    return control ? control->sunControl.Get() : nullptr;
}

BattleSeedBank* BattleManager::GetSeedBank() const {
    BattleControl* control = currentBattleControl.Get();
    return control ? control->seedBank.Get() : nullptr;
}

LevelControl* BattleManager::GetLevelControl() const {
    BattleControl* control = currentBattleControl.Get();
    return control ? control->levelControl.Get() : nullptr;
}

engine::Vector2 BattleManager::GetBattleBeginPos() const {
    const PlantControl* plantControl = GetPlantControl();
    return plantControl ? plantControl->beginPos : PlantControl::kDefaultBeginPos;
}

engine::Vector2 BattleManager::GetBattleGridSize() const {
    const PlantControl* plantControl = GetPlantControl();
    return plantControl ? plantControl->gridSize : PlantControl::kDefaultGridSize;
}

engine::Vector2i BattleManager::GetBattleGridNum() const {
    const PlantControl* plantControl = GetPlantControl();
    return plantControl ? plantControl->gridNum : PlantControl::kDefaultGridNum;
}

PlantGridCell& BattleManager::GetGridCell(engine::Vector2 pos) {
    // floor, not a plain cast, which rounds towards zero: x = -0.5 has to give column -1, where a
    // cast would give column 0.
    return GetGridCell(
        engine::Vector2i{static_cast<int>(std::floor(pos.x)), static_cast<int>(std::floor(pos.y))});
}

PlantGridCell& BattleManager::GetGridCell(engine::Vector2i pos) {
    if (PlantControl* plantControl = GetPlantControl())
        return plantControl->GetGridCell(pos);
    // Cleared on each call so that what one caller wrote never reaches the next. The cell is
    // shared, so a reference kept from an earlier call sees the reset too.
    spareCell_ = PlantGridCell{};
    return spareCell_;
}

// With begin.x = 100 and a width of 80, x = 180 lies on the border of columns 0 and 1; both tests
// would accept it and the loop returns 0 first. With outSide the same x gives 1.0, and x = 60
// gives -0.5, so flooring the fraction does not always match the column search.
float BattleManager::GetGridX(float pos, bool outSide) const {
    const engine::Vector2 begin = GetBattleBeginPos();
    const float width = GetBattleGridSize().x;
    if (outSide)
        return (pos - begin.x) / width;
    const int columns = GetBattleGridNum().x;
    for (int column = 0; column < columns; ++column) {
        if (begin.x + column * width <= pos && pos <= begin.x + (column + 1) * width)
            return static_cast<float>(column);
    }
    return -1.0f;
}

engine::Vector2i BattleManager::GetGridPos(engine::Vector2 pos) {
    const engine::Vector2 begin = GetBattleBeginPos();
    const engine::Vector2 size = GetBattleGridSize();
    const engine::Vector2i num = GetBattleGridNum();
    for (int column = 0; column < num.x; ++column) {
        // A point on a column border passes this test for both neighbours, so the next column is
        // still tried when no row of the first one holds the point.
        if (pos.x < begin.x + column * size.x || pos.x > begin.x + (column + 1) * size.x)
            continue;
        for (int row = 0; row < num.y; ++row) {
            const float z = GetGridCell(engine::Vector2i{column, row}).z;
            // z moves the box up the screen, towards smaller y. With begin.y = 100, a row height
            // of 100 and z = 20, row 0 covers 80 to 180. If row 1 has z = 0 it starts at 200, and
            // y = 190 belongs to neither; where boxes overlap instead, the lower row wins.
            if (begin.y + row * size.y - z <= pos.y && pos.y <= begin.y + (row + 1) * size.y - z)
                return {column, row};
        }
    }
    return {-1, -1};
}

engine::Vector2 BattleManager::GetCellPos(engine::Vector2 gridPos, bool checkCellZ) {
    return GetCellPos(engine::Vector2i{static_cast<int>(std::floor(gridPos.x)),
                                       static_cast<int>(std::floor(gridPos.y))},
                      checkCellZ);
}

engine::Vector2 BattleManager::GetCellPos(engine::Vector2i gridPos, bool checkCellZ) {
    const engine::Vector2 begin = GetBattleBeginPos();
    const engine::Vector2 size = GetBattleGridSize();
    // With begin.x = 100 and a width of 80, column 2 gives 100 + 160 + 40 = 300, the middle of the
    // cell. The index is not checked, so (-1, -1) from GetGridPos yields a point one cell outside
    // the lawn; test for it first.
    engine::Vector2 pos{begin.x + gridPos.x * size.x + size.x / 2.0f,
                        begin.y + gridPos.y * size.y + PlantControl::GridOffsetY};
    if (checkCellZ)
        pos.y += GetGridCell(gridPos).z;
    return pos;
}

// The same y as GetCellPos without the cell's z, for callers that know only the row.
float BattleManager::GetLineHeight(int line) const {
    return GetBattleBeginPos().y + line * GetBattleGridSize().y + PlantControl::GridOffsetY;
}

std::vector<BattlePlant*> BattleManager::GetPlant(bool checkAll) const {
    std::vector<BattlePlant*> plants;
    ForEachCharacter([&](BattleCharacter* character) {
        auto* plant = dynamic_cast<BattlePlant*>(character);
        // Near death is not tested for plants, unlike zombies. The pointers are not owned and stay
        // good only until the nodes are freed, so don't keep the list across frames.
        if (plant && (checkAll || CountsInNumbers(*plant)))
            plants.push_back(plant);
    });
    return plants;
}

// Counts without building a list; its filter must stay the same as that of GetPlant() without
// checkAll.
int BattleManager::GetPlantNum() const {
    int count = 0;
    ForEachCharacter([&](BattleCharacter* character) {
        if (character->Is<BattlePlant>() && CountsInNumbers(*character))
            ++count;
    });
    return count;
}

std::vector<BattleZombie*> BattleManager::GetZombie(bool checkAll) const {
    std::vector<BattleZombie*> zombies;
    ForEachCharacter([&](BattleCharacter* character) {
        auto* zombie = dynamic_cast<BattleZombie*>(character);
        // checkAll lifts only the canRecordNum test; the near-death test applies either way.
        if (zombie && !IsNearDie(*zombie) && (checkAll || CountsInNumbers(*zombie)))
            zombies.push_back(zombie);
    });
    return zombies;
}

int BattleManager::GetZombieNum() const {
    int count = 0;
    ForEachCharacter([&](BattleCharacter* character) {
        if (character->Is<BattleZombie>() && !IsNearDie(*character) && CountsInNumbers(*character))
            ++count;
    });
    return count;
}

// Gives GetPlantNum() + GetZombieNum() in a single pass, so a change to either filter belongs here
// as well.
int BattleManager::GetCharacterNum() const {
    int count = 0;
    ForEachCharacter([&](BattleCharacter* character) {
        if (!CountsInNumbers(*character))
            return;
        if (character->Is<BattlePlant>() ||
            (character->Is<BattleZombie>() && !IsNearDie(*character)))
            ++count;
    });
    return count;
}

// canRecordNum plays no part here: a character left out of the counts is still listed, and
// checkAll means off the field, not uncounted.
std::vector<BattleCharacter*> BattleManager::GetCharcater(bool checkAll) const {
    std::vector<BattleCharacter*> characters;
    ForEachCharacter([&](BattleCharacter* character) {
        if (IsListed(*character, checkAll))
            characters.push_back(character);
    });
    return characters;
}

std::vector<BattleCharacter*> BattleManager::GetRowCharacter(int row, bool checkAll) const {
    std::vector<BattleCharacter*> characters;
    ForEachCharacter([&](BattleCharacter* character) {
        // Goes by the stored gridPos, not by the position on screen, so a character still at (-1,
        // -1) is found only by asking for row -1.
        if (character->gridPos.y == row && IsListed(*character, checkAll))
            characters.push_back(character);
    });
    return characters;
}

std::vector<BattleCharacter*> BattleManager::GetColumnCharacter(int column, bool checkAll) const {
    std::vector<BattleCharacter*> characters;
    ForEachCharacter([&](BattleCharacter* character) {
        if (character->gridPos.x == column && IsListed(*character, checkAll))
            characters.push_back(character);
    });
    return characters;
}

std::vector<BattleCharacter*> BattleManager::GetRowColumnCharacter(int row, int column,
                                                                   bool checkAll) const {
    std::vector<BattleCharacter*> characters;
    ForEachCharacter([&](BattleCharacter* character) {
        if (character->gridPos.y == row && character->gridPos.x == column &&
            IsListed(*character, checkAll))
            characters.push_back(character);
    });
    return characters;
}

std::vector<BattleCharacter*> BattleManager::GetTargetCharacter(CAMP camp, bool checkAll) const {
    std::vector<BattleCharacter*> targets;
    ForEachCharacter([&](BattleCharacter* character) {
        if (IsTarget(camp, *character, checkAll))
            targets.push_back(character);
    });
    return targets;
}

std::vector<BattleCharacter*> BattleManager::GetTargetCharacterFromArea(
    CAMP camp, const engine::Area2D* checkArea, bool checkAll) const {
    if (!checkArea)
        return GetTargetCharacter(camp, checkAll);
    std::vector<BattleCharacter*> targets;
    // The buffer is a shared member, so nothing called inside the loop may run another area query,
    // which would refill it during the iteration.
    checkArea->GetOverlappingAreas(overlapBuffer_);
    for (engine::Area2D* area : overlapBuffer_) {
        // Only an area that is a direct child of a character leads to that character; an area
        // nested deeper has another parent and is skipped.
        auto* character = dynamic_cast<BattleCharacter*>(area->GetParent());
        if (character && IsTarget(camp, *character, checkAll))
            targets.push_back(character);
    }
    return targets;
}

// Nearest means furthest left, with the smaller y deciding a tie, not closest to the one who asks.
// One pass keeps the best so far, and of two characters at the same point the first in layer order
// stays.
BattleCharacter* BattleManager::GetNearTargetCharacter(CAMP camp) const {
    BattleCharacter* nearest = nullptr;
    engine::Vector2 nearestPos;
    ForEachCharacter([&](BattleCharacter* character) {
        if (!IsTarget(camp, *character, false))
            return;
        const engine::Vector2 pos = character->GetGlobalPosition();
        if (!nearest || Nearer(pos, nearestPos)) {
            nearest = character;
            nearestPos = pos;
        }
    });
    return nearest && nearestPos.x < kVisibleFieldRight ? nearest : nullptr;
}

BattleCharacter* BattleManager::GetNearTargetCharacterFromArea(
    CAMP camp, const engine::Area2D* checkArea) const {
    // A local copy is needed because the next call reorders the list it gets. Duplicates from
    // several overlapping areas do no harm, as only the first entry is used.
    std::vector<BattleCharacter*> targets = GetTargetCharacterFromArea(camp, checkArea);
    return GetNearCharacterFromArray(targets);
}

BattleSun* BattleManager::CreateSun(float num, float delay) {
    SunControl* sunControl = GetSunControl();
    if (!sunControl)
        return nullptr;
    auto* sun = ObjectManager::Get().PoolPop<BattleSun>(kSunScene, sunControl);
    if (!sun)
        return nullptr;
    // Init() runs before the fields are set, so the values given here win over whatever it writes
    // to them.
    sun->Init();
    sun->aliveTime = delay;
    sun->sunNum = num;
    GameServices::Get().GetTree().Log("sun", {{"value", num}, {"delay", delay}});
    return sun;
}

// The id picks a limit to merge into, not a slot to fill: with two limits of that name, id 5
// appends a third, which is then found under id 2. Appending stores the caller's pointer, so a
// later merge also changes the caller's object.
void BattleManager::ChangeLimit(const std::shared_ptr<LevelLimitConfig>& limitConfig, int id) {
    if (!limitConfig)
        return;
    if (std::shared_ptr<LevelLimitConfig> found = GetLimit(limitConfig->limitName, id))
        found->LimitChange(*limitConfig);
    else
        limit.push_back(limitConfig);
}

std::shared_ptr<LevelLimitConfig> BattleManager::GetLimit(std::string_view limitName,
                                                          int id) const {
    int index = 0;
    for (const auto& entry : limit) {
        if (!entry || entry->limitName != limitName)
            continue;
        if (index == id)
            return entry;
        // Only entries with the right name advance the index: in a list named A, B, A, asking for
        // A with id 1 gives the last entry.
        ++index;
    }
    return nullptr;
}

bool BattleManager::HasLimit(std::string_view limitName) const {
    return GetLimit(limitName) != nullptr;
}

// Plants with canRecordNum off are not in GetPlant() and stay on the lawn.
void BattleManager::ClearPlant() {
    for (BattlePlant* plant : GetPlant())
        plant->QueueFree();
}

// Zombies near death stay as well, besides the uncounted ones.
void BattleManager::ClearZombie() {
    for (BattleZombie* zombie : GetZombie())
        zombie->QueueFree();
}

void BattleManager::ClearCharacter() {
    ClearPlant();
    ClearZombie();
}

engine::Node2D* BattleManager::CharacterLayer() const {
    BattleControl* control = currentBattleControl.Get();
    return control ? control->characterNode.Get() : nullptr;
}

// The instance is built in the character's ready step; before that a character is taken as not
// near death and, below, as counted.
bool BattleManager::IsNearDie(const BattleCharacter& character) {
    return character.instance && character.instance->nearDie;
}

bool BattleManager::CountsInNumbers(const BattleCharacter& character) {
    return !character.instance || character.instance->canRecordNum;
}

// There is no left limit, so a character past the left edge still passes; x = 1050 itself does
// not.
bool BattleManager::IsOnField(const BattleCharacter& character) {
    return character.GetGlobalPosition().x < kVisibleFieldRight;
}

bool BattleManager::IsListed(const BattleCharacter& character, bool checkAll) {
    const bool kind =
        character.Is<BattlePlant>() || (character.Is<BattleZombie>() && !IsNearDie(character));
    return kind && (checkAll || IsOnField(character));
}

// The cheap tests come first. INVINCIBLE_BULLET passes, so such a character remains a target.
bool BattleManager::IsTarget(CAMP camp, const BattleCharacter& character, bool checkAll) {
    return character.processMode != BattleCharacter::PROCESS::INVINCIBLE &&
           character.camp != camp && IsListed(character, checkAll);
}

// (300, 500) comes before (310, 100), since y matters only for equal x. It must be false for equal
// points, as std::stable_sort needs a strict order.
bool BattleManager::Nearer(engine::Vector2 a, engine::Vector2 b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}
