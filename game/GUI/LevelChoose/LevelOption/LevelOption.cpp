/*
 * Builds the page that prepares a battle and hands the choices over to BattleManager. The
 * constructor makes the fixed widgets, Ready adds one button per debuff that loads, and Init then
 * fits the page to a level and its save data. Debuff buttons signal DebuffChoose, which fills the
 * slots, and DebuffEnter, which fills the information line. The choices live in the widgets
 * themselves: ReadyButtonPressed reads the pressed difficulty and the filled slots, stores them
 * and changes the scene.
 */
#include "game/GUI/LevelChoose/LevelOption/LevelOption.h"

#include <algorithm>
#include <iostream>

#include "game/BattleManager/BattleManager.h"
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/GameServices/GameServices.h"
#include "game/Global/Global.h"

namespace {

constexpr const char* kDifficultNames[LevelOption::kDifficultCount] = {"Normal", "Difficult",
                                                                       "Nightmare"};
constexpr int kHeadingSize = 22;
constexpr float kHeadingHeight = 32.0f;
constexpr engine::Color kHeadingColor{1.0f, 0.9f, 0.55f};
constexpr engine::Vector2 kLevelNamePosition{0.0f, 24.0f};
constexpr engine::Vector2 kDifficultColumn{60.0f, 100.0f};
// Three columns of 150 with two gaps of 10 take 470, so the grid ends at x = 760, short of the
// slots at 830.
constexpr engine::Vector2 kDebuffArea{290.0f, 100.0f};
constexpr engine::Vector2 kSlotColumn{830.0f, 100.0f};
// Below the grid: with the heading at its minimum of 32 and a gap of 10, rows start at y = 142 and
// four of them end at 372. A fifth would reach 432 and run into this text.
constexpr engine::Vector2 kInformationPosition{290.0f, 400.0f};
constexpr engine::Vector2 kInformationSize{500.0f, 40.0f};
constexpr engine::Vector2 kReadyPosition{830.0f, 520.0f};
constexpr int kDebuffColumns = 3;
constexpr float kSeparation = 10.0f;

engine::Label* AddHeading(engine::Node& parent, std::string name, std::string text) {
    auto* label = parent.CreateChild<engine::Label>(std::move(name));
    label->SetText(std::move(text));
    label->SetFontSize(kHeadingSize);
    label->SetFontColor(kHeadingColor);
    label->SetCustomMinimumSize({0.0f, kHeadingHeight});
    return label;
}

// Debuff flags share the level's dictionary with the difficulties; a debuff keyed like one of
// them, or not keyed at all, must not write into it.
bool IsDebuffKey(const std::string& key) {
    return !key.empty() &&
           std::find(GameSaveManager::kDifficultKeys.begin(), GameSaveManager::kDifficultKeys.end(),
                     key) == GameSaveManager::kDifficultKeys.end();
}

}  // namespace

// The list file is read here, when debuffList_ is made, while the debuffs it names are loaded in
// Ready.
LevelOption::LevelOption(std::string debuffList)
    : engine::Control("LevelOption"),
      debuffList_(GameServices::Get().Resources(), std::move(debuffList)) {
    SetRect({{}, kCanvasSize});
    SetMouseFilter(MouseFilter::Ignore);
    levelNameLabel_ = CreateChild<engine::Label>("LevelNameLabel");
    levelNameLabel_->SetRect({kLevelNamePosition, {kCanvasSize.x, kHeadingHeight}});
    levelNameLabel_->SetFontSize(kHeadingSize + 6);
    levelNameLabel_->SetFontColor(kHeadingColor);
    levelNameLabel_->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    AddDifficultButtons();
    AddDebuffArea();
    auto* ready = LabelledButton(*this, "ReadyButton", "Ready!");
    ready->SetPosition(kReadyPosition);
    ready->pressed.Connect(this, &LevelOption::ReadyButtonPressed);
}

void LevelOption::AddDifficultButtons() {
    auto* column = CreateChild<engine::VBoxContainer>("DifficultContainer");
    column->SetPosition(kDifficultColumn);
    column->SetSeparation(kSeparation);
    AddHeading(*column, "DifficultLabel", "Difficulty");
    for (int i = 0; i < kDifficultCount; ++i) {
        engine::BaseButton* button = LabelledButton(
            *column, "Difficult" + std::to_string(i + 1) + "Button", kDifficultNames[i]);
        button->SetToggleMode(true);
        // The lambda outlives the loop, so it captures this copy by value and not the changing i.
        const int difficult = i + 1;
        button->pressed.Connect(this, [this, difficult] { DifficultPressed(difficult); });
        difficultButtons_[i] = button;
        LockMark* lock = LockMark::Add(*button, kUnlockHints[i]);
        // Captures the lock's pointer, and whether it is locked is asked on each entry, so the
        // hint follows what Init last set.
        button->mouseEntered.Connect(this, [this, lock] { ShowUnlockHint(*lock); });
        difficultLocks_[i] = lock;
    }
}

void LevelOption::AddDebuffArea() {
    auto* area = CreateChild<engine::VBoxContainer>("DebuffArea");
    area->SetPosition(kDebuffArea);
    area->SetSeparation(kSeparation);
    AddHeading(*area, "DebuffHeading", "Debuffs");
    debuffContainer_ = area->CreateChild<engine::GridContainer>("DebuffContainer");
    debuffContainer_->SetColumns(kDebuffColumns);
    debuffContainer_->SetHSeparation(kSeparation);
    debuffContainer_->SetVSeparation(kSeparation);

    containDebuffContainer_ = CreateChild<engine::VBoxContainer>("ContainDebuffContainer");
    containDebuffContainer_->SetPosition(kSlotColumn);
    containDebuffContainer_->SetSeparation(kSeparation);
    AddHeading(*containDebuffContainer_, "ContainDebuffHeading", "Chosen");
    // The slots are made once and stay; choosing and emptying only changes their content.
    for (int i = 0; i < kSlotCount; ++i) {
        slots_[i] = containDebuffContainer_->CreateChild<ContainDebuffButton>(
            "ContainDebuffButton" + std::to_string(i + 1));
    }

    informationLabel_ = CreateChild<engine::Label>("DebuffInformationLabel");
    informationLabel_->SetRect({kInformationPosition, kInformationSize});
}

// Debuffs that fail to load are left out by Load, so the grid holds just the usable ones, in list
// order.
void LevelOption::Ready() {
    for (std::shared_ptr<LevelDebuffConfig>& config : debuffList_.Load<LevelDebuffConfig>())
        AddDebuffButton(std::move(config));
}

// Connects before Init, which is harmless as Init emits nothing. The config isn't null here
// because Load drops failed resources, and DebuffButton::Init depends on that.
void LevelOption::AddDebuffButton(std::shared_ptr<LevelDebuffConfig> config) {
    auto* button = debuffContainer_->CreateChild<DebuffButton>();
    button->choose.Connect(this, &LevelOption::DebuffChoose);
    button->enter.Connect(this, &LevelOption::DebuffEnter);
    button->Init(std::move(config));
    debuffButtons_.push_back(button);
}

// Resets the whole page for a level, so it can be called again for another one. It has to run
// after Ready, because the debuff buttons it locks and marks are made there. A null level is
// reported and leaves the page as it was.
void LevelOption::Init(std::shared_ptr<BattleConfig> level) {
    if (!level) {
        std::cerr << "LevelOption: no level to prepare\n";
        return;
    }
    currentLevel = std::move(level);
    levelNameLabel_->SetText(currentLevel->level ? currentLevel->level->name : std::string());
    // A reference, so the keys added below go into the stored save entry and not into a copy.
    GameSaveManager::SaveLevel& save = GameSaveManager::Get().GetSaveLevel(currentLevel->saveKey);
    // A key that is missing is added as false, so a level without wins has both higher
    // difficulties locked. With Normal won and Difficult not, difficulty 2 is open and 3 is
    // locked.
    difficultLocks_[1]->SetLocked(!save["Normal"]);
    difficultLocks_[2]->SetLocked(!save["Difficult"]);
    // A fresh page starts on the one difficulty that is always open.
    DifficultPressed(1);
    // All debuffs share one condition, a win on Normal, while the finish mark is looked up for
    // each debuff by its own key.
    for (DebuffButton* button : debuffButtons_) {
        button->Lock(!save["Normal"]);
        const std::string& key = button->config->saveKey;
        // The key test comes first, so try_emplace never runs for an unusable key. For a usable
        // one it keeps a stored value and adds false only where none exists.
        button->Finish(IsDebuffKey(key) && save.try_emplace(key, false).first->second);
    }
    // Choices made for the level before must not carry over into this one.
    for (ContainDebuffButton* slot : slots_)
        slot->Clear();
    informationLabel_->SetText({});
}

// Writes the state of all the buttons, which makes them act as one group: 2 leaves the first up,
// the second down and the third up. A number outside 1 .. 3 would release them all.
void LevelOption::DifficultPressed(int difficult) {
    for (int i = 0; i < kDifficultCount; ++i)
        difficultButtons_[i]->SetPressed(i + 1 == difficult);
}

// Puts a debuff into the first empty slot; a debuff already chosen, or one that finds no slot
// empty, is ignored.
void LevelOption::DebuffChoose(std::shared_ptr<LevelDebuffConfig> config) {
    const auto holds = [&config](const ContainDebuffButton* slot) {
        return slot->config == config;
    };
    // Compares pointers, so this has to come before config is moved into a slot.
    if (std::any_of(slots_.begin(), slots_.end(), holds))
        return;
    // Emptied slots are reused from the top: with three chosen and the second one emptied, the
    // next choice lands in slot 2 and the others stay put.
    const auto empty =
        std::find_if(slots_.begin(), slots_.end(),
                     [](const ContainDebuffButton* slot) { return slot->IsEmpty(); });
    if (empty != slots_.end())
        (*empty)->Init(std::move(config));
}

// The signal carries only the config, so the button is found again by its pointer to learn whether
// it is locked; a locked debuff shows how to unlock it instead of its description.
void LevelOption::DebuffEnter(std::shared_ptr<LevelDebuffConfig> config) {
    const bool locked = std::any_of(debuffButtons_.begin(), debuffButtons_.end(),
                                    [&config](const DebuffButton* button) {
                                        return button->config == config && button->IsLocked();
                                    });
    informationLabel_->SetText(locked ? DebuffButton::kUnlockHint : config->describe);
}

// An open difficulty leaves the information line as it is.
void LevelOption::ShowUnlockHint(const LockMark& mark) {
    if (mark.IsLocked())
        informationLabel_->SetText(mark.GetHint());
}

// Returns 1 .. 3, or 0 when no button is down; if several were down, the highest would win.
int LevelOption::PressedDifficult() const {
    int difficult = 0;
    for (int i = 0; i < kDifficultCount; ++i) {
        if (difficultButtons_[i]->IsPressed())
            difficult = i + 1;
    }
    return difficult;
}

// Does nothing until Init has accepted a level.
void LevelOption::ReadyButtonPressed() {
    if (!currentLevel)
        return;
    BattleManager& battle = BattleManager::Get();
    battle.currentBattleConfig = currentLevel;
    // A result of 0 is false and keeps the difficulty BattleManager already has.
    if (const int difficult = PressedDifficult())
        battle.battleDifficult = difficult;
    // Drops the debuffs of an earlier battle, which would otherwise be added to the new ones.
    battle.debuff.clear();
    // A filled slot is an enabled one, so no null config gets into the list; gaps vanish, and
    // slots 1 and 3 give a list of two.
    for (const ContainDebuffButton* slot : slots_) {
        if (!slot->IsDisabled())
            battle.debuff.push_back(slot->config);
    }
    // Comes last, so the battle settings are complete before the change of scene is asked for.
    Global::Get().SceneChange(std::string(kBattleScene));
}
