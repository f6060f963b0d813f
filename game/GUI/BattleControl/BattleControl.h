#pragma once

#include <memory>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area2D.h"
#include "engine/core/CanvasLayer.h"
#include "engine/core/CheckBox.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Sprite2D.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/BackgroundConfig/BackgroundConfig.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/GUI/BattleControl/PlantControl/PlantControl.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/BattleControl/SunControl/SunControl.h"
#include "game/GUI/Button/MainButton/MainButton.h"

// The root of the battle scene. When the scene is ready it wires its controllers together and
// starts the battle that the front end chose; it adds every new character to its character
// layer (every character of the battle is a direct child of it), and owns the pause menu, the
// speed-up box and the defeat.
//
// Its parts are found by unique name when it is ready. A BattleControl without them (one
// assembled by hand) starts no battle and keeps whatever parts it was given.
class BattleControl : public engine::Node2D {
public:
    static constexpr const char* kMenuDialogScene =
        "Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle";
    static constexpr const char* kFailDialogScene =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail";
    static constexpr const char* kBattleStartAnimation = "BattleStart";
    static constexpr engine::Vector2 kDialogPos{525.0f, 300.0f};
    // The battle's canvas layers: the level's labels, then the controls with the players'
    // cursors above them, then the pause menu. The defeat dialog, among the controls, draws
    // above them and the cursors by its z index.
    static constexpr int kLevelUILayer = 1;
    static constexpr int kFrontUILayer = 2;
    static constexpr int kDialogLayer = 3;
    static constexpr int kDialogZIndex = 10;
    // The seed bank and the menu button show this long after the battle starts.
    static constexpr double kShowBankDelay = 0.01;
    static constexpr double kSpeedUpScale = 1.5;

    explicit BattleControl(std::string name = "BattleControl");

    engine::NodeRef<engine::CanvasLayer> frontUILayer;
    engine::NodeRef<engine::CanvasLayer> dialogLayer;
    engine::NodeRef<engine::Area2D> failCheckArea;
    engine::NodeRef<engine::Sprite2D> backgroundSprite;
    engine::NodeRef<engine::Node2D> characterNode;
    engine::NodeRef<engine::Node2D> tombstoneNode;
    engine::NodeRef<BattleSeedBank> seedBank;
    engine::NodeRef<PlantControl> plantControl;
    engine::NodeRef<SunControl> sunControl;
    engine::NodeRef<LevelControl> levelControl;
    engine::NodeRef<MainButton> menuButton;
    engine::NodeRef<engine::CheckBox> speedUpCheckBox;
    engine::NodeRef<engine::AnimationPlayer> animationPlayer;

    std::shared_ptr<BattleConfig> battleConfig;

    void Init(std::shared_ptr<BattleConfig> config);
    void BackgroundSet(const std::shared_ptr<BackgroundConfig>& backgroundConfig);
    // Adds the character to the character layer, then places it: what was set on it before
    // (camp, grid position) stays.
    void CharcterAdd(BattleCharacter* character, engine::Vector2 pos);
    void BattleStart();
    // The defeat: once per battle, and never after the win.
    void BattleFail();
    void MenuButtonPressed();
    void OptionDialogClose();
    void SpeedUpCheckBoxPressed();
    void FailCheck(engine::Area2D* area);

    bool IsFailed() const { return failed_; }

protected:
    void Ready() override;

private:
    void FindParts();
    bool HasParts() const;
    void ConnectControllers();
    engine::Task ShowBattleUI();
    // The dialog scene, or null after a message (once per scene and battle).
    std::unique_ptr<engine::Node> MakeDialog(const char* scene, bool& reported);
    void AddDialog(engine::Node* parent, std::unique_ptr<engine::Node> dialog);

    bool failed_ = false;
    bool menuReported_ = false;
    bool failReported_ = false;
};
