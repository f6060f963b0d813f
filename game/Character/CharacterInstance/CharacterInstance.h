#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/Character/ArmorInstance/ArmorInstance.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

// The health state of one character in a battle: body health with its break points, the
// armour it wears, and the flags the battle reads (near death, dead, counted, controllable).
//
// Damage order (HpDecrease): FRONT pieces first, then BODY pieces, each group in list order,
// then the body's own health. Damage beyond what a piece has left carries on to the next piece
// and then to the body, and what is left after the body is returned.
//
// Signals, per piece hit: armorHurt(name, damage taken); then either armorHpEmpty(name) once
// the piece is spent (it is already out of armorList, and a spent piece reports no stage
// change) or armorBreakPointConvert(name, stage) for each stage crossed, in order. Then, for
// the body, breakPointConvert(stage) for each stage crossed in order (never -1), and once, when
// health reaches 0, hpEmpty(), with nearDie already set.
class CharacterInstance {
public:
    CharacterInstance() = default;
    // Body health is preset hp x hpScale + hpAdd, armour health preset hp x hpScale; both at
    // least 1, so every character can take a hit.
    CharacterInstance(const CharacterPresetConfig& preset, float hpScale, float hpAdd);
    CharacterInstance(const CharacterInstance&) = delete;
    CharacterInstance& operator=(const CharacterInstance&) = delete;

    float hp = 100.0f;
    float hpMax = 100.0f;
    // -1 intact, then 0, 1 ... as the body's break points are crossed.
    int breakPointStage = -1;
    // Fractions of hpMax, from high to low (CharacterPresetConfig::breakPoint).
    std::vector<float> breakPoint;
    std::vector<ArmorInstance> armorList;
    // Set when health reaches 0: the dying phase. Zombies in it leave every battle query.
    bool nearDie = false;
    // Set by the character's Destroy(): it is gone for good.
    bool die = false;
    bool canRecordNum = true;
    bool canControl = false;

    engine::Signal<int> breakPointConvert;
    engine::Signal<const std::string&, int> armorBreakPointConvert;
    engine::Signal<const std::string&> armorHpEmpty;
    engine::Signal<const std::string&, float> armorHurt;
    engine::Signal<> hpEmpty;

    // Applies num damage and returns the part of it nothing was left to take; a result above
    // 0 means the character is finished. Damage that is not a positive number does nothing;
    // on a character whose health is already 0 all of it is left over.
    float HpDecrease(float num);
    // Takes off every piece at once and then reports each as spent (armorHpEmpty, in list
    // order), so kinds throw them off as they do with pieces shot away.
    void ArmorClear();

private:
    // Returns the damage the armour did not take.
    float ArmorDecrease(float num);
    // Index of the piece damage reaches next, -1 when none is left.
    int NextArmorIndex() const;
    float BodyDecrease(float num);
    static int StageOf(float hp, float hpMax, const std::vector<float>& breakPoint);

    bool hpEmptySent_ = false;
};
