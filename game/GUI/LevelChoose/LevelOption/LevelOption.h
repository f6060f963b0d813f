/*
 * Declares the page that turns a level into a battle setup. Init has to follow Ready, because the
 * debuff buttons that it sets up don't exist earlier, and ReadyButtonPressed acts only once a
 * level is set. Locks, buttons and slots sit in fixed arrays that the constructor fills, while the
 * debuff buttons sit in a vector, as their number depends on the list file.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BaseButton.h"
#include "engine/core/Control.h"
#include "engine/core/GridContainer.h"
#include "engine/core/Label.h"
#include "engine/core/VBoxContainer.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/GUI/Button/LockMark/LockMark.h"
#include "game/GUI/LevelChoose/LevelOption/ContainDebuffButton/ContainDebuffButton.h"
#include "game/GUI/LevelChoose/LevelOption/DebuffButton/DebuffButton.h"
#include "game/GUI/LevelChoose/ResourceListFile/ResourceListFile.h"

// The page before a battle: the difficulty (one at a time, each unlocked by winning the one
// before) and up to kSlotCount debuffs, then the hand-over into the battle scene.
class LevelOption : public engine::Control {
public:
    static constexpr const char* kDebuffList = "Assets/Config/Level/LevelDebuffConfig.json";
    static constexpr std::string_view kBattleScene = "Scene/MainBattle/MainBattle";
    static constexpr int kDifficultCount = 3;
    // Also the most debuffs a battle can get from this page, as each slot holds one.
    static constexpr int kSlotCount = 3;

    explicit LevelOption(std::string debuffList = kDebuffList);

    // Null until Init gets a level; a later call with null keeps the level set before.
    std::shared_ptr<BattleConfig> currentLevel;

    void Init(std::shared_ptr<BattleConfig> level);
    void ReadyButtonPressed();
    void DebuffChoose(std::shared_ptr<LevelDebuffConfig> config);
    void DebuffEnter(std::shared_ptr<LevelDebuffConfig> config);
    // 1 .. 3.
    void DifficultPressed(int difficult);

    // Takes 1 .. 3 and shifts to the array's 0 .. 2, so 3 gives difficultButtons_[2]; other
    // numbers fall outside the array.
    engine::BaseButton& GetDifficultButton(int difficult) {
        return *difficultButtons_[difficult - 1];
    }
    const LockMark& GetDifficultLock(int difficult) const {
        return *difficultLocks_[difficult - 1];
    }
    // Empty until Ready has run, and in the order of the list file.
    const std::vector<DebuffButton*>& GetDebuffButtons() const { return debuffButtons_; }
    const std::array<ContainDebuffButton*, kSlotCount>& GetSlots() const { return slots_; }
    const engine::Label& GetInformationLabel() const { return *informationLabel_; }

protected:
    void Ready() override;

private:
    void AddDifficultButtons();
    void AddDebuffArea();
    void AddDebuffButton(std::shared_ptr<LevelDebuffConfig> config);
    int PressedDifficult() const;

    // What a locked difficulty's padlock says.
    static constexpr const char* kUnlockHints[kDifficultCount] = {"", "Clear Normal to unlock",
                                                                  "Clear Difficult to unlock"};

    void ShowUnlockHint(const LockMark& mark);

    ResourceListFile debuffList_;
    // Shares its index with difficultButtons_ and kUnlockHints: index 1 is difficulty 2 in all
    // three.
    std::array<LockMark*, kDifficultCount> difficultLocks_{};
    std::array<engine::BaseButton*, kDifficultCount> difficultButtons_{};
    std::array<ContainDebuffButton*, kSlotCount> slots_{};
    std::vector<DebuffButton*> debuffButtons_;
    engine::GridContainer* debuffContainer_ = nullptr;
    engine::VBoxContainer* containDebuffContainer_ = nullptr;
    engine::Label* levelNameLabel_ = nullptr;
    engine::Label* informationLabel_ = nullptr;
};
