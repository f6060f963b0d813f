/*
 * Declares the Control that joins level browsing, the player count and the LevelOption page in one
 * scene. The public button handlers take no arguments, so plain pressed signals can call them, and
 * the three player handlers pass their number on to one shared private method. The child widgets
 * are kept as raw pointers that start null, and the getters dereference them unchecked, so they
 * have to be set before a getter is used.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BaseButton.h"
#include "engine/core/Control.h"
#include "engine/core/Label.h"
#include "engine/core/TextureButton.h"
#include "engine/core/TextureRect.h"
#include "game/Config/LevelChooseConfig/LevelChooseConfig.h"
#include "game/GUI/LevelChoose/LevelOption/LevelOption.h"

// The level choice: one level card at a time with its best finish, the cups (levels won on
// "Normal"), an options page with the player count, and the level option page of the chosen
// level.
class FireNormalLevelChoose : public engine::Control {
public:
    static constexpr std::string_view kScenePath = "Scene/LevelChoose/LevelChooseScene";
    static constexpr const char* kLevelList = "Assets/Config/Level/LevelChooseList.json";
    static constexpr std::string_view kMainMenuScene = "Scene/MainMenu/MainMenu";
    static constexpr int kPlayerButtonCount = 3;

    // Levels without a battle are left out, after a message.
    FireNormalLevelChoose(std::vector<std::shared_ptr<LevelChooseConfig>> levels,
                          std::string debuffList = LevelOption::kDebuffList);

    std::vector<std::shared_ptr<LevelChooseConfig>> levelList;
    int index = 0;

    void BackButtonPressed();
    void LeftButtonPressed();
    void RightButtonPressed();
    void LevelButtonPressed();
    void OptionButtonPressed();
    // Passes 1 on, as the next two pass 2 and 3; a further player button needs both a larger
    // kPlayerButtonCount and a handler of its own.
    void P1TextureButtonPressed() { PlayerButtonPressed(1); }
    void P2TextureButtonPressed() { PlayerButtonPressed(2); }
    void P3TextureButtonPressed() { PlayerButtonPressed(3); }

    LevelOption& GetLevelOption() { return *levelOption_; }
    const engine::Label& GetCupLabel() const { return *cupLabel_; }
    // 1 .. 3.
    const engine::TextureRect& GetFinishMark(int difficult) const {
        // Difficulties count from 1 and the array from 0, so 2 reads finishMarks_[1]; a 0 would
        // read before the array.
        return *finishMarks_[difficult - 1];
    }

protected:
    void Ready() override;
    void Process(double delta) override;

private:
    void AddCarousel();
    void AddOptionPage();
    void ShowLevel();
    void ShowPage(engine::Control& page);
    void PlayerButtonPressed(int players);
    int CountCups() const;

    engine::Control* levelChooseNode_ = nullptr;
    engine::Control* optionNode_ = nullptr;
    LevelOption* levelOption_ = nullptr;
    engine::TextureButton* levelButton_ = nullptr;
    engine::Label* levelNameLabel_ = nullptr;
    engine::BaseButton* leftButton_ = nullptr;
    engine::BaseButton* rightButton_ = nullptr;
    engine::Label* cupLabel_ = nullptr;
    engine::Label* emptyLabel_ = nullptr;
    // Sized by LevelOption, so a difficulty added there also needs a mark here, or its entry stays
    // null.
    std::array<engine::TextureRect*, LevelOption::kDifficultCount> finishMarks_{};
    std::array<engine::BaseButton*, kPlayerButtonCount> playerButtons_{};
};
