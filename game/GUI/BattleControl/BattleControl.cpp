/*
 * Runs the battle scene. Ready finds the parts by name, stops if a required one is missing, then
 * connects the controllers and calls Init with the config held by BattleManager. Init hands the
 * level's data to the seed bank and to the level, plant and sun controllers. After that, signals
 * drive it: battleStart from levelControl brings up the controls, and new characters from
 * levelControl and plantControl go through CharcterAdd into characterNode. The menu and the defeat
 * both pause the tree and add a dialog that keeps running; closing the menu lifts the pause.
 */
#include "game/GUI/BattleControl/BattleControl.h"

#include <iostream>

#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBase/MenuDialogBase.h"
#include "game/GameServices/GameServices.h"

namespace {

// Keeps a part that was given by hand when the scene has none of that name.
template <class T>
void FindPart(engine::Node& scene, engine::NodeRef<T>& part, std::string_view name) {
    if (T* found = scene.FindUnique<T>(name))
        part = found;
}

}  // namespace

BattleControl::BattleControl(std::string name) : engine::Node2D(std::move(name)) {}

void BattleControl::Ready() {
    FindParts();
    if (!HasParts()) {
        // Only a scene root reports the lack; a control assembled by hand stays silent.
        if (IsSceneRoot())
            std::cerr << "BattleControl: the scene lacks parts of a battle; no battle starts\n";
        return;
    }
    BattleManager& battle = BattleManager::Get();
    battle.currentBattleControl = this;
    battle.battleStart = false;
    // Both stay hidden until ShowBattleUI, which runs after the battleStart signal.
    seedBank->Hide();
    menuButton->Hide();
    // Connecting before Init means that a packet, character or sun signal raised during Init
    // already has its receiver.
    ConnectControllers();
    Init(battle.currentBattleConfig);
}

void BattleControl::FindParts() {
    FindPart(*this, frontUILayer, "frontUILayer");
    FindPart(*this, dialogLayer, "dialogLayer");
    FindPart(*this, failCheckArea, "failCheckArea");
    FindPart(*this, backgroundSprite, "backgroundSprite");
    FindPart(*this, characterNode, "characterNode");
    FindPart(*this, tombstoneNode, "tombstoneNode");
    FindPart(*this, seedBank, "seedBank");
    FindPart(*this, plantControl, "plantControl");
    FindPart(*this, sunControl, "sunControl");
    FindPart(*this, levelControl, "levelControl");
    FindPart(*this, menuButton, "menuButton");
    FindPart(*this, speedUpCheckBox, "speedUpCheckBox");
    FindPart(*this, animationPlayer, "animationPlayer");
}

// dialogLayer is left out on purpose: MenuButtonPressed falls back to this node when it is absent.
bool BattleControl::HasParts() const {
    return frontUILayer && failCheckArea && backgroundSprite && characterNode && tombstoneNode &&
           seedBank && plantControl && sunControl && levelControl && menuButton &&
           speedUpCheckBox && animationPlayer;
}

void BattleControl::ConnectControllers() {
    PlantControl* plants = plantControl.Get();
    seedBank->packetChoose.Connect(plants, &PlantControl::PacketChoose);
    seedBank->packetRelease.Connect(plants, &PlantControl::PacketRelease);
    plants->characterCreate.Connect(this, &BattleControl::CharcterAdd);
    BattleSeedBank* bank = seedBank.Get();
    sunControl->sunCollect.Connect(bank, &BattleSeedBank::AddSun);
}

void BattleControl::Init(std::shared_ptr<BattleConfig> config) {
    // This runs before the config is checked, so it happens even when no level was chosen.
    BattleManager::Get().BattleInit();
    battleConfig = std::move(config);
    if (!battleConfig || !battleConfig->level) {
        std::cerr << "BattleControl: no level was chosen; the battle does not start\n";
        return;
    }
    // The reference points into battleConfig, which must not be replaced while this method runs.
    const std::shared_ptr<LevelConfig>& level = battleConfig->level;
    seedBank->Init(battleConfig->seedBank, level->initSun, level->initExp);
    levelControl->Init(level);
    levelControl->battleStart.Connect(this, &BattleControl::BattleStart);
    levelControl->characterAdd.Connect(this, &BattleControl::CharcterAdd);
    plantControl->Init(level->background);
    BackgroundSet(level->background);
    sunControl->sunDrop = level->sunDrop;
    sunControl->sunDropTime = level->sunDropTime;
    sunControl->sunDropNum = level->sunDropNum;
}

// A null config keeps the present background. The parts are tested one by one because this can be
// called on a control that has only some of them.
void BattleControl::BackgroundSet(const std::shared_ptr<BackgroundConfig>& backgroundConfig) {
    if (!backgroundConfig)
        return;
    if (backgroundSprite)
        backgroundSprite->SetTexture(GameServices::Get().Textures().Load(backgroundConfig->image));
    if (plantControl)
        plantControl->BackgroundSet(backgroundConfig);
}

// Takes ownership of the character. One that has a parent is detached from it first; one without a
// parent must not be owned elsewhere, since the raw pointer is wrapped in a new owner here.
void BattleControl::CharcterAdd(BattleCharacter* character, engine::Vector2 pos) {
    if (!character || !characterNode)
        return;
    if (engine::Node* parent = character->GetParent()) {
        std::unique_ptr<engine::Node> owned = parent->RemoveChild(character);
        characterNode->AddChild(std::move(owned));
    } else {
        characterNode->AddChild(std::unique_ptr<engine::Node>(character));
    }
    // Placed last, because a global position depends on the parent the character ends up under.
    character->SetGlobalPosition(pos);
}

void BattleControl::BattleStart() {
    animationPlayer->Play(kBattleStartAnimation);
    StartCoroutine(ShowBattleUI());
}

engine::Task BattleControl::ShowBattleUI() {
    co_await GetTree()->CreateTimer(kShowBankDelay);
    seedBank->Show();
    menuButton->Show();
}

void BattleControl::FailCheck(engine::Area2D* area) {
    if (!area || !levelControl || !levelControl->config)
        return;
    // The area must be a direct child of the zombie; an area under any other node is ignored. A
    // zombie of the level's own camp does not cause a defeat.
    auto* zombie = dynamic_cast<BattleZombie*>(area->GetParent());
    if (zombie && zombie->camp != levelControl->config->camp)
        BattleFail();
}

void BattleControl::BattleFail() {
    // Several zombies may get through, but failed_ lets only the first one pause the tree and open
    // a dialog. Once arwardCreate is set, no defeat can follow.
    if (failed_ || (levelControl && levelControl->arwardCreate))
        return;
    failed_ = true;
    GetTree()->SetPaused(true);
    GetTree()->Log("defeat");
    if (std::unique_ptr<engine::Node> dialog = MakeDialog(kFailDialogScene, failReported_))
        AddDialog(frontUILayer.Get(), std::move(dialog));
}

void BattleControl::MenuButtonPressed() {
    std::unique_ptr<engine::Node> dialog = MakeDialog(kMenuDialogScene, menuReported_);
    // The plain pointer stays valid after the dialog is moved into the tree, because only the
    // ownership changes hands.
    auto* menu = dynamic_cast<MenuDialogBase*>(dialog.get());
    if (!menu) {
        // Without a dialog to close, a pause would never end.
        if (dialog)
            std::cerr << "BattleControl: '" << kMenuDialogScene << "' is no menu dialog\n";
        return;
    }
    GetTree()->SetPaused(true);
    // Connected before the dialog is added, so even an early close would end the pause.
    menu->close.Connect(this, &BattleControl::OptionDialogClose);
    AddDialog(dialogLayer ? static_cast<engine::Node*>(dialogLayer.Get()) : this,
              std::move(dialog));
}

void BattleControl::OptionDialogClose() {
    GetTree()->SetPaused(false);
}

void BattleControl::SpeedUpCheckBoxPressed() {
    // A missing check box counts as not pressed and gives normal speed.
    const bool fast = speedUpCheckBox && speedUpCheckBox->IsPressed();
    GetTree()->SetTimeScale(fast ? kSpeedUpScale : 1.0);
}

// Each caller passes its own flag, so a missing menu scene does not silence the message about a
// missing defeat scene.
std::unique_ptr<engine::Node> BattleControl::MakeDialog(const char* scene, bool& reported) {
    std::unique_ptr<engine::Node> dialog = GetTree()->GetScenes().Instantiate(scene);
    if (!dialog && !reported) {
        std::cerr << "BattleControl: no dialog scene registered as '" << scene << "'\n";
        reported = true;
    }
    return dialog;
}

void BattleControl::AddDialog(engine::Node* parent, std::unique_ptr<engine::Node> dialog) {
    engine::Node* added = parent->AddChild(std::move(dialog));
    // Dialogs run while the battle is paused.
    added->SetProcessMode(engine::ProcessMode::Always);
    // Controls and 2D nodes are placed through their own types, and only a control gets the z
    // index. A dialog of another type is added but keeps its own position.
    if (auto* control = dynamic_cast<engine::Control*>(added)) {
        control->SetGlobalPosition(kDialogPos);
        control->SetZIndex(kDialogZIndex);
    } else if (auto* node2d = dynamic_cast<engine::Node2D*>(added))
        node2d->SetGlobalPosition(kDialogPos);
}
