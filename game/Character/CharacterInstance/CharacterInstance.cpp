/*
 * Keeps a character's health and armour and reports changes through signals. HpDecrease() passes
 * damage through ArmorDecrease() first and gives what is left to BodyDecrease(); each returns the
 * part it could not absorb. State is updated before the matching signal goes out, because handlers
 * may call back in or change the armour list.
 */
#include "game/Character/CharacterInstance/CharacterInstance.h"

#include <algorithm>

// A preset of 300 with scale 0.5 and add 20 gives 170, and the floor of 1 keeps a character from
// starting dead. Armour takes the scale but not the addition.
CharacterInstance::CharacterInstance(const CharacterPresetConfig& preset, float hpScale,
                                     float hpAdd)
    : hp(std::max(preset.hp * hpScale + hpAdd, 1.0f)),
      hpMax(hp),
      breakPoint(preset.breakPoint),
      canRecordNum(preset.canRecordNum) {
    for (const auto& armor : preset.armor) {
        if (armor)
            armorList.emplace_back(*armor, hpScale);
    }
}

float CharacterInstance::HpDecrease(float num) {
    if (!(num > 0.0f))
        return 0.0f;
    if (hp <= 0.0f)
        return num;
    return BodyDecrease(ArmorDecrease(num));
}

void CharacterInstance::ArmorClear() {
    std::vector<ArmorInstance> removed;
    // Emptied before the signals, so handlers already see a character without armour.
    removed.swap(armorList);
    for (const ArmorInstance& piece : removed)
        armorHpEmpty.Emit(piece.name);
}

float CharacterInstance::ArmorDecrease(float num) {
    // Damage spills over: 250 against a piece with 100 left spends it and carries 150 to the next.
    while (num > 0.0f) {
        const int index = NextArmorIndex();
        if (index < 0)
            break;
        ArmorInstance& piece = armorList[index];
        const float taken = std::min(num, piece.hp);
        num -= taken;
        piece.hp -= taken;
        // Signal handlers may change the list, so the piece is settled before any emission.
        const std::string name = piece.name;
        const int oldStage = piece.breakPointStage;
        const bool spent = piece.hp <= 0.0f;
        int newStage = oldStage;
        if (spent) {
            armorList.erase(armorList.begin() + index);
        } else {
            // The stage never goes back, so a break point is not announced twice for a piece.
            newStage = std::max(oldStage, StageOf(piece.hp, piece.hpMax, piece.breakPoint));
            piece.breakPointStage = newStage;
        }
        armorHurt.Emit(name, taken);
        if (spent) {
            armorHpEmpty.Emit(name);
            continue;
        }
        for (int stage = oldStage + 1; stage <= newStage; ++stage)
            armorBreakPointConvert.Emit(name, stage);
    }
    return num;
}

// The first FRONT piece takes the hit wherever it stands in the list; without one, the first piece
// does.
int CharacterInstance::NextArmorIndex() const {
    int firstBody = -1;
    for (int i = 0; i < static_cast<int>(armorList.size()); ++i) {
        if (armorList[i].type == ArmorConfig::ARMORTYPE::FRONT)
            return i;
        if (firstBody < 0)
            firstBody = i;
    }
    return firstBody;
}

float CharacterInstance::BodyDecrease(float num) {
    if (!(num > 0.0f))
        return 0.0f;
    const float taken = std::min(num, hp);
    hp -= taken;
    const int newStage = StageOf(hp, hpMax, breakPoint);
    // A hit that crosses several break points announces each in order.
    while (breakPointStage < newStage) {
        ++breakPointStage;
        breakPointConvert.Emit(breakPointStage);
    }
    // The flag limits hpEmpty to one emission, and nearDie is set first so handlers can read it.
    if (hp <= 0.0f && !hpEmptySent_) {
        hpEmptySent_ = true;
        nearDie = true;
        hpEmpty.Emit();
    }
    return num - taken;
}

// Fractions must run from high to low, as the loop stops at the first one not reached. With {0.66,
// 0.33} and hpMax 300, hp 250 gives -1, 150 gives 0 and 90 gives 1.
int CharacterInstance::StageOf(float hp, float hpMax, const std::vector<float>& breakPoint) {
    int stage = -1;
    for (float fraction : breakPoint) {
        if (hp > fraction * hpMax)
            break;
        ++stage;
    }
    return stage;
}
