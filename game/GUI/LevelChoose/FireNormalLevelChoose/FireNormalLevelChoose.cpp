/*
 * Runs the level choice as three pages on one canvas: the carousel, the player options and the
 * options of the chosen level. The constructor keeps the usable levels and builds the pages, and
 * Ready fills in what depends on Global and the saves. The arrows move index and call ShowLevel to
 * redraw the card; a press on the card hands that level's battle to LevelOption. ShowPage switches
 * pages by showing one and hiding the others.
 */
#include "game/GUI/LevelChoose/FireNormalLevelChoose/FireNormalLevelChoose.h"

#include <algorithm>
#include <iostream>

#include "engine/core/HBoxContainer.h"
#include "engine/core/Panel.h"
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/GameServices/GameServices.h"
#include "game/Global/Global.h"

namespace {

constexpr engine::Color kBackground{0.2f, 0.3f, 0.18f};
constexpr engine::Color kCardFrame{0.55f, 0.4f, 0.2f};
constexpr engine::Color kTitleColor{1.0f, 0.9f, 0.55f};
constexpr engine::Vector2 kCardPosition{325.0f, 110.0f};
constexpr engine::Vector2 kCardSize{400.0f, 250.0f};
constexpr float kCardFrameWidth = 8.0f;
constexpr engine::Vector2 kArrowSize{60.0f, 60.0f};
constexpr float kArrowGap = 30.0f;
constexpr engine::Vector2 kMarkSize{150.0f, 32.0f};
constexpr float kMarkTop = 380.0f;
constexpr engine::Vector2 kCupPosition{860.0f, 24.0f};
constexpr engine::Vector2 kBackPosition{30.0f, 530.0f};
constexpr engine::Vector2 kOptionPosition{860.0f, 530.0f};
constexpr engine::Vector2 kPlayerRow{375.0f, 260.0f};
constexpr engine::Vector2 kPlayerButtonSize{90.0f, 60.0f};
constexpr int kTitleSize = 30;
constexpr int kCupSize = 24;
constexpr int kLevelNameSize = 26;
// Entry i is the picture for difficulty i + 1.
constexpr const char* kFinishTextures[LevelOption::kDifficultCount] = {
    "Assets/Texture/GUI/LevelChoose/Finish1.png", "Assets/Texture/GUI/LevelChoose/Finish2.png",
    "Assets/Texture/GUI/LevelChoose/Finish3.png"};

engine::Label* AddLabel(engine::Node& parent, std::string name, std::string text,
                        const engine::Rect2& rect, int fontSize) {
    auto* label = parent.CreateChild<engine::Label>(std::move(name));
    label->SetText(std::move(text));
    label->SetRect(rect);
    label->SetFontSize(fontSize);
    label->SetFontColor(kTitleColor);
    label->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    label->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    return label;
}

engine::Control* AddPage(engine::Node& parent, std::string name) {
    auto* page = parent.CreateChild<engine::Control>(std::move(name));
    page->SetRect({{}, engine::Control::kCanvasSize});
    // Pages cover the whole canvas and overlap, so the page itself lets the mouse through and its
    // controls take the presses.
    page->SetMouseFilter(engine::Control::MouseFilter::Ignore);
    return page;
}

}  // namespace

FireNormalLevelChoose::FireNormalLevelChoose(std::vector<std::shared_ptr<LevelChooseConfig>> levels,
                                             std::string debuffList)
    : engine::Control("FireNormalLevelChoose") {
    // Keeps the given order. Later code reads level->battle without a check and relies on this
    // filter.
    for (std::shared_ptr<LevelChooseConfig>& level : levels) {
        if (level && level->battle)
            levelList.push_back(std::move(level));
        else
            std::cerr << "FireNormalLevelChoose: a level card without a battle is left out\n";
    }
    SetRect({{}, kCanvasSize});
    auto* background = CreateChild<engine::Panel>("Background");
    background->SetRect({{}, kCanvasSize});
    background->SetColor(kBackground);
    background->SetBorderWidth(0.0f);
    AddCarousel();
    AddOptionPage();
    levelOption_ = CreateChild<LevelOption>(std::move(debuffList));
    levelOption_->Hide();
    // Belongs to the screen and not to a page, so it stays visible on all three.
    auto* back = LabelledButton(*this, "BackButton", "Back");
    back->SetPosition(kBackPosition);
    back->pressed.Connect(this, &FireNormalLevelChoose::BackButtonPressed);
}

void FireNormalLevelChoose::AddCarousel() {
    levelChooseNode_ = AddPage(*this, "LevelChooseNode");
    AddLabel(*levelChooseNode_, "TitleLabel", "Choose a level",
             {{0.0f, 24.0f}, {kCanvasSize.x, 40.0f}}, kTitleSize);
    AddLabel(*levelChooseNode_, "CupTitleLabel", "Cups", {kCupPosition, {80.0f, 30.0f}}, kCupSize);
    cupLabel_ = AddLabel(*levelChooseNode_, "CupLabel", "",
                         {kCupPosition + engine::Vector2{80.0f, 0.0f}, {80.0f, 30.0f}}, kCupSize);

    auto* frame = levelChooseNode_->CreateChild<engine::Panel>("LevelFrame");
    // The frame sticks out 8 px on each side of the card: (317, 102) and 416 by 266 around a card
    // at (325, 110) of 400 by 250.
    frame->SetRect({kCardPosition - engine::Vector2{kCardFrameWidth, kCardFrameWidth},
                    kCardSize + engine::Vector2{kCardFrameWidth, kCardFrameWidth} * 2.0f});
    frame->SetColor(kCardFrame);
    levelButton_ = levelChooseNode_->CreateChild<engine::TextureButton>("LevelButton");
    levelButton_->SetRect({kCardPosition, kCardSize});
    levelButton_->pressed.Connect(this, &FireNormalLevelChoose::LevelButtonPressed);
    // A child of the card, so it hides with it and its position counts from the card's corner.
    levelNameLabel_ = AddLabel(*levelButton_, "LevelNameLabel", "",
                               {{0.0f, kCardSize.y - 38.0f}, {kCardSize.x, 36.0f}}, kLevelNameSize);
    // Takes the card's place when there are no levels; ShowLevel shows one or the other.
    emptyLabel_ = AddLabel(*levelChooseNode_, "EmptyLabel", "No levels to play were found.",
                           {kCardPosition, kCardSize}, kLevelNameSize);
    emptyLabel_->Hide();

    // Centres the arrows on the card's height: 110 + (250 - 60) / 2 = 205. The left one then
    // starts at x = 325 - 30 - 60 = 235 and the right one at 755.
    const float arrowY = kCardPosition.y + (kCardSize.y - kArrowSize.y) * 0.5f;
    leftButton_ = LabelledButton(*levelChooseNode_, "LeftButton", "<");
    // A labelled button's minimum width would stretch the left arrow over the card.
    leftButton_->SetCustomMinimumSize(kArrowSize);
    leftButton_->SetRect({{kCardPosition.x - kArrowGap - kArrowSize.x, arrowY}, kArrowSize});
    leftButton_->pressed.Connect(this, &FireNormalLevelChoose::LeftButtonPressed);
    rightButton_ = LabelledButton(*levelChooseNode_, "RightButton", ">");
    rightButton_->SetCustomMinimumSize(kArrowSize);
    rightButton_->SetRect({{kCardPosition.x + kCardSize.x + kArrowGap, arrowY}, kArrowSize});
    rightButton_->pressed.Connect(this, &FireNormalLevelChoose::RightButtonPressed);

    // The marks share one place, centred under the card at x = 325 + (400 - 150) / 2 = 450, so no
    // more than one may show at a time.
    const float markLeft = kCardPosition.x + (kCardSize.x - kMarkSize.x) * 0.5f;
    for (int i = 0; i < LevelOption::kDifficultCount; ++i) {
        auto* mark = levelChooseNode_->CreateChild<engine::TextureRect>(
            "Difficult" + std::to_string(i + 1) + "FinishTextureRect");
        mark->SetRect({{markLeft, kMarkTop}, kMarkSize});
        mark->SetStretchMode(engine::TextureRect::StretchMode::KeepAspectCentered);
        mark->SetTexture(GameServices::Get().Textures().Load(kFinishTextures[i]));
        mark->Hide();
        finishMarks_[i] = mark;
    }
    auto* option = LabelledButton(*levelChooseNode_, "OptionButton", "Options");
    option->SetPosition(kOptionPosition);
    option->pressed.Connect(this, &FireNormalLevelChoose::OptionButtonPressed);
}

void FireNormalLevelChoose::AddOptionPage() {
    optionNode_ = AddPage(*this, "OptionNode");
    optionNode_->Hide();
    AddLabel(*optionNode_, "TitleLabel", "Options", {{0.0f, 24.0f}, {kCanvasSize.x, 40.0f}},
             kTitleSize);
    AddLabel(*optionNode_, "PlayerLabel", "Players on the lawn",
             {{0.0f, kPlayerRow.y - 60.0f}, {kCanvasSize.x, 40.0f}}, kCupSize);
    auto* row = optionNode_->CreateChild<engine::HBoxContainer>("PlayerContainer");
    row->SetPosition(kPlayerRow);
    row->SetSeparation(20.0f);
    for (int i = 0; i < kPlayerButtonCount; ++i) {
        const int players = i + 1;
        engine::BaseButton* button = LabelledButton(
            *row, std::string(1, 'P').append(std::to_string(players)).append("TextureButton"),
            std::to_string(players) + "P");
        // Toggle mode lets the chosen count stay pressed; PlayerButtonPressed releases the others.
        button->SetToggleMode(true);
        button->SetCustomMinimumSize(kPlayerButtonSize);
        playerButtons_[i] = button;
    }
    // The pressed signal carries no player count, so each button gets its own handler.
    playerButtons_[0]->pressed.Connect(this, &FireNormalLevelChoose::P1TextureButtonPressed);
    playerButtons_[1]->pressed.Connect(this, &FireNormalLevelChoose::P2TextureButtonPressed);
    playerButtons_[2]->pressed.Connect(this, &FireNormalLevelChoose::P3TextureButtonPressed);
}

void FireNormalLevelChoose::Ready() {
    // playerNum counts from 1, so 2 presses playerButtons_[1]. It must lie between 1 and
    // kPlayerButtonCount when the screen opens.
    playerButtons_[Global::Get().playerNum - 1]->SetPressed(true);
    cupLabel_->SetText(std::to_string(CountCups()) + "/" + std::to_string(levelList.size()));
    ShowLevel();
}

// Counts levels, not difficulties: a level adds one when its save has "Normal" set, whatever else
// it has finished.
int FireNormalLevelChoose::CountCups() const {
    GameSaveManager& saves = GameSaveManager::Get();
    return static_cast<int>(
        std::count_if(levelList.begin(), levelList.end(),
                      [&saves](const std::shared_ptr<LevelChooseConfig>& level) {
                          return saves.GetSaveLevel(level->battle->saveKey)["Normal"];
                      }));
}

void FireNormalLevelChoose::Process(double /*delta*/) {
    // The size is made signed before the subtraction, so an empty list gives -1 and not a huge
    // number. With three levels, index 1 shows both arrows and index 2 only the left one.
    const int last = static_cast<int>(levelList.size()) - 1;
    leftButton_->SetVisible(index > 0);
    rightButton_->SetVisible(index < last);
}

// Redraws the card for index. The marks are hidden first, because the previous level may have left
// one showing.
void FireNormalLevelChoose::ShowLevel() {
    for (engine::TextureRect* mark : finishMarks_)
        mark->Hide();
    const bool empty = levelList.empty();
    emptyLabel_->SetVisible(empty);
    levelButton_->SetVisible(!empty);
    if (empty)
        return;
    const LevelChooseConfig& level = *levelList[index];
    // A level without an image clears the texture, so the previous level's picture does not stay.
    levelButton_->SetTextureNormal(
        level.image.empty() ? nullptr : GameServices::Get().Textures().Load(level.image));
    // A battle may have no level data; the name is then blank.
    levelNameLabel_->SetText(level.battle->level ? level.battle->level->name : std::string());
    GameSaveManager::SaveLevel& save = GameSaveManager::Get().GetSaveLevel(level.battle->saveKey);
    // Goes from the highest difficulty down and stops at the first finished one: with 1 and 2
    // finished, only the mark for 2 shows.
    for (int difficult = LevelOption::kDifficultCount; difficult >= 1; --difficult) {
        if (save[std::string(GameSaveManager::kDifficultKeys[difficult - 1])]) {
            finishMarks_[difficult - 1]->Show();
            break;
        }
    }
}

void FireNormalLevelChoose::LeftButtonPressed() {
    // The arrow is hidden only in the next Process, so a press at the end of the list can still
    // arrive.
    if (index <= 0)
        return;
    --index;
    ShowLevel();
}

void FireNormalLevelChoose::RightButtonPressed() {
    // With three levels, index 2 stops here because 2 + 1 >= 3; an empty list stops here too.
    if (index + 1 >= static_cast<int>(levelList.size()))
        return;
    ++index;
    ShowLevel();
}

void FireNormalLevelChoose::LevelButtonPressed() {
    if (levelList.empty())
        return;
    // One LevelOption serves all levels, so it gets the battle before its page is shown.
    levelOption_->Init(levelList[index]->battle);
    ShowPage(*levelOption_);
}

void FireNormalLevelChoose::OptionButtonPressed() {
    ShowPage(*optionNode_);
}

// From the carousel this leaves for the main menu; from either other page it returns to the
// carousel.
void FireNormalLevelChoose::BackButtonPressed() {
    if (levelChooseNode_->IsVisible())
        Global::Get().SceneChange(std::string(kMainMenuScene));
    else
        ShowPage(*levelChooseNode_);
}

// The page must be one of these three, or all of them end up hidden. The cast gives the list a
// single pointer type.
void FireNormalLevelChoose::ShowPage(engine::Control& page) {
    for (engine::Control* each :
         {levelChooseNode_, optionNode_, static_cast<engine::Control*>(levelOption_)})
        each->SetVisible(each == &page);
}

// Stores the count and makes the buttons act as a group. Setting each one also presses the chosen
// button again if a second click on it had toggled it off.
void FireNormalLevelChoose::PlayerButtonPressed(int players) {
    Global::Get().playerNum = players;
    for (int i = 0; i < kPlayerButtonCount; ++i)
        playerButtons_[i]->SetPressed(i + 1 == players);
}
