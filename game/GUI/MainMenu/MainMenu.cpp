/*
 * Builds the main menu from animated scenery, a title and two groups of buttons, and runs what
 * follows a press. The constructor makes the nodes and Ready starts music and animations. Starting
 * the adventure locks the buttons for good and runs a timed sequence that ends in a scene change.
 * Options and Quit share OpenDialog, which pauses the tree and locks the buttons until the
 * dialog's close signal undoes both.
 */
#include "game/GUI/MainMenu/MainMenu.h"

#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Animation.h"
#include "engine/core/BoxContainer.h"
#include "engine/core/Control.h"
#include "engine/core/HBoxContainer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Sprite2D.h"
#include "engine/core/VBoxContainer.h"
#include "game/AudioManager/AudioManager.h"
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"
#include "game/GameServices/GameServices.h"
#include "game/Global/Global.h"

namespace {

constexpr const char* kTitleTexture = "Assets/Texture/GUI/Title/Title.png";
constexpr engine::Vector2 kTitlePosition{300.0f, 100.0f};
constexpr engine::Vector2 kTitleScale{0.7f, 0.7f};
constexpr engine::Vector2 kModeColumn{790.0f, 170.0f};
constexpr engine::Vector2 kModeButtonSize{210.0f, 52.0f};
constexpr engine::Vector2 kToolRow{560.0f, 530.0f};
constexpr engine::Vector2 kToolButtonSize{150.0f, 44.0f};
constexpr engine::Vector2 kGrassPosition{0.0f, 600.0f};
constexpr engine::Vector2 kHandPosition{200.0f, 470.0f};
constexpr float kButtonSeparation = 14.0f;
constexpr double kFlashStep = 0.1;
constexpr engine::Color kFlashColor{1.0f, 0.85f, 0.3f};

}  // namespace

MainMenu::MainMenu() : engine::Node2D("MainMenu") {
    // The clouds drift behind the title.
    cloudSprite_ = AddSkeletonSprite(*this, "CloudSprite", kCloudSkeleton, "Cloud");
    auto* title = CreateChild<engine::Sprite2D>("TitleSprite");
    title->SetTexture(GameServices::Get().Textures().Load(kTitleTexture));
    title->SetPosition(kTitlePosition);
    title->SetScale(kTitleScale);
    zombieHandSprite_ = AddSkeletonSprite(*this, "ZombieHandSprite", kHandSkeleton, "ZombieHand");
    zombieHandSprite_->SetPosition(kHandPosition);
    grassSprite_ = AddSkeletonSprite(*this, "GrassSprite", kGrassSkeleton, "Grass");
    grassSprite_->SetPosition(kGrassPosition);
    // The buttons have to exist before AddSelectAnimation, which animates fireNormalButton_.
    AddButtons();
    AddSelectAnimation();
    // Connected before Ready picks the first cloud, so the end of that one is already heard.
    cloudSprite_->animationCompleted.Connect(this, &MainMenu::CloudAnimationCompleted);
}

// Returns a sprite in every case, but without skeleton data when the file can't be read. That is
// why the other methods check GetAnimationState() for null before they use it.
skeleton::SkeletonSprite* MainMenu::AddSkeletonSprite(engine::Node& parent, std::string name,
                                                      const char* path, std::string_view skin) {
    auto* sprite = parent.CreateChild<skeleton::SkeletonSprite>(std::move(name));
    // The cache reports a file it cannot read; the menu works without its scenery.
    std::shared_ptr<const skeleton::SkeletonData> data = GameServices::Get().Skeletons().Load(path);
    if (!data)
        return sprite;
    sprite->SetSkeletonData(std::move(data));
    // The skin is looked up through the sprite, so the data has to be set first; an unknown name
    // leaves the skin unset.
    if (const skeleton::Skin* found = sprite->FindSkin(skin))
        sprite->SetSkin(*found);
    return sprite;
}

void MainMenu::AddButtons() {
    auto* modes = CreateChild<engine::VBoxContainer>("ModeContainer");
    modes->SetPosition(kModeColumn);
    modes->SetSeparation(kButtonSeparation);
    auto* tools = CreateChild<engine::HBoxContainer>("ToolContainer");
    tools->SetPosition(kToolRow);
    tools->SetSeparation(kButtonSeparation);
    // The order matters, as the handlers below are connected by position: 0 is the adventure, 5
    // the options and 6 quitting. A row put in between shifts those numbers, and buttons_ must not
    // be longer than this table.
    const struct {
        engine::BoxContainer* box;
        const char* name;
        const char* text;
    } kButtons[] = {
        {modes, "FireNormalButton", "Adventure"}, {modes, "WoodFileButton", "Wood file"},
        {modes, "HeroModeButton", "Hero mode"},   {modes, "RogueModeButton", "Rogue mode"},
        {tools, "HelpTextureButton", "Help"},     {tools, "OptionTextureButton", "Options"},
        {tools, "QuitTextureButton", "Quit"},
    };
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = LabelledButton(*kButtons[i].box, kButtons[i].name, kButtons[i].text);
        // The container the button goes into also decides its size.
        buttons_[i]->SetCustomMinimumSize(kButtons[i].box == modes ? kModeButtonSize
                                                                   : kToolButtonSize);
    }
    fireNormalButton_ = buttons_[0];
    fireNormalButton_->pressed.Connect(this, &MainMenu::FireButtonPressed);
    buttons_[5]->pressed.Connect(this, &MainMenu::OptionButtonPressed);
    buttons_[6]->pressed.Connect(this, &MainMenu::ExitButtonPressed);
}

void MainMenu::AddSelectAnimation() {
    selectAnimationPlayer_ = CreateChild<engine::AnimationPlayer>("SelectAnimationPlayer");
    // Two steps of 0.1 make 0.2 seconds: the flash colour holds for the first half and plain white
    // for the second. Discrete updates make the colour jump at the keys instead of blending.
    engine::Animation flash(2.0 * kFlashStep, true);
    engine::BaseButton* button = fireNormalButton_;
    flash
        .AddTrack<engine::Color>(
            button, [button](engine::Color color) { button->SetModulate(color); },
            engine::TrackUpdate::Discrete)
        .AddKey(0.0, kFlashColor)
        .AddKey(kFlashStep, engine::Color{1.0f, 1.0f, 1.0f});
    selectAnimationPlayer_->AddAnimation("FireSelect", std::move(flash));
}

// Each sprite may lack an animation state when its skeleton didn't load, so each one is checked by
// itself and the rest still moves.
void MainMenu::Ready() {
    // The handle is kept so that FireButtonPressed can stop this music later.
    music_ = AudioManager::Get().AudioPlay(kMusic, AudioManager::kMusicBus);
    for (skeleton::SkeletonSprite* sprite : {cloudSprite_, grassSprite_}) {
        if (skeleton::AnimationState* state = sprite->GetAnimationState())
            state->timeScale = kSceneryTimeScale;
    }
    if (skeleton::AnimationState* hand = zombieHandSprite_->GetAnimationState()) {
        // A time scale of 0 freezes the hand at the start of its animation until FireButtonPressed
        // sets it to 1.
        hand->timeScale = 0.0f;
        hand->SetAnimation(0, "default", false);
    }
    if (skeleton::AnimationState* grass = grassSprite_->GetAnimationState())
        grass->SetAnimation(0, "Grass", true);
    PickCloud();
}

// Starts one random cloud without looping. Its end calls this method again through
// CloudAnimationCompleted, so the clouds go on one after another, and the same one may come twice
// in a row.
void MainMenu::PickCloud() {
    skeleton::AnimationState* state = cloudSprite_->GetAnimationState();
    if (!state)
        return;
    // The number becomes part of the animation's name, so a pick of 1 plays "Cloud1"; the skeleton
    // needs a name for each number up to kCloudCount.
    const int pick = GetTree()->GetRandom().RandiRange(1, kCloudCount);
    state->SetAnimation(0, "Cloud" + std::to_string(pick), false);
}

void MainMenu::CloudAnimationCompleted(skeleton::TrackEntry& /*entry*/) {
    PickCloud();
}

// Starts the adventure once: choose_ turns any further call away, and the disabled buttons keep a
// dialog from being opened during the sequence.
void MainMenu::FireButtonPressed() {
    if (choose_)
        return;
    ButtonUnalive();
    choose_ = true;
    selectAnimationPlayer_->Play("FireSelect");
    music_.stop();
    if (skeleton::AnimationState* hand = zombieHandSprite_->GetAnimationState())
        hand->timeScale = 1.0f;
    AudioManager::Get().AudioPlay(kLoseSound, AudioManager::kSfxBus);
    // The waiting happens in a coroutine, so this handler returns at once and the flash and the
    // hand can play meanwhile.
    StartCoroutine(StartSequence());
}

// The second wait begins after the first, so the scene changes kLaughDelay + kSceneChangeDelay
// after the press, not kSceneChangeDelay after it.
engine::Task MainMenu::StartSequence() {
    co_await GetTree()->CreateTimer(kLaughDelay);
    AudioManager::Get().AudioPlay(kEvilLaughSound, AudioManager::kSfxBus);
    co_await GetTree()->CreateTimer(kSceneChangeDelay);
    // The music was stopped at the press; its handle is given up just before the menu is left.
    music_.Destroy();
    Global::Get().SceneChange(std::string(kLevelChooseScene));
}

void MainMenu::OptionButtonPressed() {
    OpenDialog(MenuDialogMainMenu::kScenePath);
}

void MainMenu::ExitButtonPressed() {
    OpenDialog(DialogBoxExitGame::kScenePath);
}

// Opens either kind of dialog over the paused menu. Everything that can fail is checked before the
// menu is touched, so a wrong scene can't leave it paused with its buttons locked.
void MainMenu::OpenDialog(std::string_view scenePath) {
    AudioManager::Get().AudioPlay(kClickSound, AudioManager::kSfxBus);
    std::unique_ptr<engine::Node> made = GetTree()->GetScenes().Instantiate(scenePath);
    // A plain pointer for later use, as made gives up ownership below. If nothing was made, or it
    // is no Control, this is null and the casts after it give null too.
    auto* dialog = dynamic_cast<engine::Control*>(made.get());
    engine::Signal<>* close = nullptr;
    // The two dialog families each have their own close signal, so the type has to be found before
    // connecting to it.
    if (auto* box = dynamic_cast<DialogBox*>(dialog))
        close = &box->close;
    else if (auto* options = dynamic_cast<MenuDialogBase*>(dialog))
        close = &options->close;
    // On this return the unique_ptr destroys whatever was instantiated.
    if (!close) {
        std::cerr << "MainMenu: '" << scenePath << "' is not a dialog; the menu stays as it is\n";
        return;
    }
    ButtonUnalive();
    GetTree()->SetPaused(true);
    // Connected before the dialog enters the tree, so a close can't go unheard and leave the menu
    // paused.
    close->Connect(this, &MainMenu::DialogClosed);
    AddChild(std::move(made));
    // The pointer is still usable after the move, because the node itself stays where it is and
    // only its owner changes.
    dialog->SetGlobalPosition(kDialogPosition);
}

// Undoes what OpenDialog did to the menu, the disabled buttons and the pause.
void MainMenu::DialogClosed() {
    ButtonAlive();
    GetTree()->SetPaused(false);
}

// Covers all the buttons, not just the pressed one, so no second action can start beside the
// first.
void MainMenu::ButtonUnalive() {
    for (engine::BaseButton* button : buttons_)
        button->SetDisabled(true);
}

void MainMenu::ButtonAlive() {
    for (engine::BaseButton* button : buttons_)
        button->SetDisabled(false);
}

// Passes on the node's own modulate, so a tint on the menu reaches the backdrop as well.
void MainMenu::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    backdrop_.Draw(canvas, toCanvas, GetDrawModulate());
}
